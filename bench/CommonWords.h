#pragma once
// Common Bangla words as people spell them in English letters, covering every initial the
// dictionary search knows: the typing load of the benchmarks.
#include <span>

namespace quilo::bench {

inline std::span<const char* const> CommonWords() {
  static const char* const words[] = {
      "ami",    "tumi",   "apni",    "amra",     "tomra",  "bangla",   "bhasha", "desh",    "manush",
      "kotha",  "boi",    "pani",    "bhat",     "ghor",   "bari",     "kaj",    "shomoy",  "din",
      "raat",   "shokal", "bikel",   "sondha",   "mon",    "bhalo",    "kharap", "shundor", "boro",
      "choto",  "notun",  "purono",  "ekhon",    "tokhon", "kothay",   "keno",   "kemon",   "jonno",
      "kintu",  "ebong",  "othoba",  "jodi",     "tobe",   "gan",      "gai",    "khela",   "pora",
      "lekha",  "dekha",  "shona",   "jaoa",     "asha",   "khawa",    "ghum",   "baba",    "ma",
      "bhai",   "bon",    "bondhu",  "shikkhok", "chatro", "prithibi", "akash",  "nodi",    "shagor",
      "gram",   "shohor", "rasta",   "gari",     "phul",   "fol",      "dudh",   "chini",   "lal",
      "nil",    "sobuj",  "holud",   "thik",     "valo",   "onek",     "ektu",   "upor",    "niche",
  };
  return words;
}

}  // namespace quilo::bench
