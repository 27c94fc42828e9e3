// Random typing: seeded sequences of keys, window switches, clicks, dropped releases and lost
// hooks, typed into the whole program with both engines and several settings. After every step:
//
//  1. Once every key is up, the system's key state holds no modifier down.
//  2. Text that stood in a window before it came to the front is never removed, except by
//     Backspace or Delete keys pressed in that window, at most one character per key.
//  3. No window but the one in front changes.
//  4. In English mode a printable key types exactly what a plain US keyboard types, where the
//     caret stands.
//
// (Crashes, hangs and sanitizer findings end the run by themselves.) A failure names the seed and
// the KEYS that reproduce it: `quilo-cli type --layout ... --set ... 'KEYS'`.
//
// QUILO_RANDOM_SEEDS (default 300) seeds from QUILO_RANDOM_FIRST_SEED (default 1) are typed, for
// at most QUILO_RANDOM_SECONDS (default 40); scripts/random-typing.sh runs it for longer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/sim/KeysNotation.h"
#include "harness/SimSession.h"
#include "shell/GUIBar.h"
#include "shell/Quilo.h"
#include "storage/reg_rw.h"
#include "text/Utf16.h"
#include "TempFolder.h"

namespace quilo {
namespace {

long EnvNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0 ? std::strtol(value, nullptr, 10) : fallback;
}

struct RunSettings {
  std::vector<std::pair<std::string, std::string>> values;
  std::string Describe() const {
    std::string text;
    for (const auto& [name, value] : values) text += " --set '" + name + "=" + value + "'";
    return text;
  }
};

// The settings a seed runs with.
RunSettings SettingsFor(std::mt19937& random) {
  const char* layouts[] = {"Quilo Phonetic", "Quilo", "Quilo Dhoni"};
  const char* pmodes[] = {"normal", "dictionary", "character"};
  const char* inputmodes[] = {"window", "tab", "default"};
  const char* booleans[] = {"true", "false"};
  const auto pick = [&random](const auto& list) { return list[random() % std::size(list)]; };
  return {{{"keyboardlayout", pick(layouts)},
           {"pmode", pick(pmodes)},
           {"inputmode", pick(inputmodes)},
           {"phoneticwindow", pick(booleans)},
           {"autocompletionwindow", pick(booleans)},
           {"tabnavigation", pick(booleans)}}};
}

// One step of KEYS, chosen with weights that keep most of a run typing words.
std::string RandomStep(std::mt19937& random, int windows) {
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* signs = "0123456789,.;'/-=[]\\`";
  const char* names[] = {"{SPACE}", "{ENTER}", "{BS}", "{DEL}", "{LEFT}", "{RIGHT}", "{UP}", "{DOWN}",
                         "{TAB}", "{ESC}", "{HOME}", "{END}", "{INS}", "{NUM5}", "{CAPSLOCK}"};
  const char* combos[] = {"{Shift+K}", "{Shift+A}", "{Shift+4}", "{Ctrl+C}", "{Alt+K}",
                          "{RAlt+K}", "{RAlt+A}", "{Ctrl+Alt+K}", "{Shift+F10}", "{Ctrl+BS}"};
  const char* shortcuts[] = {"{Ctrl+Alt+P}", "{Ctrl+Alt+B}", "{Ctrl+Alt+D}", "{Alt+Shift+P}"};
  const char* drops[] = {"{Drop:Ctrl}", "{Drop:RCtrl}", "{Drop:Shift}", "{Drop:K}", "{Drop:SPACE}", "{Drop:Alt}", "{Drop:RAlt}"};
  const int roll = below(1000);
  if (roll < 600) return std::string(1, static_cast<char>('a' + below(26)));
  if (roll < 680) return std::string(1, signs[below(static_cast<int>(std::strlen(signs)))]);
  if (roll < 820) return names[below(static_cast<int>(std::size(names)))];
  if (roll < 870) return combos[below(static_cast<int>(std::size(combos)))];
  if (roll < 900) return "{F10}";
  if (roll < 920) return shortcuts[below(static_cast<int>(std::size(shortcuts)))];
  if (roll < 950) return "{Window:" + std::to_string(1 + below(windows)) + "}";
  if (roll < 975) return "{ClickAt:" + std::to_string(below(12)) + "}";
  if (roll < 995) return drops[below(static_cast<int>(std::size(drops)))];
  return "{HookLost}";
}

// The length of the longest common subsequence of a and b.
std::size_t CommonSubsequence(const std::u16string& a, const std::u16string& b) {
  std::vector<std::size_t> row(b.size() + 1, 0);
  for (char16_t x : a) {
    std::size_t diagonal = 0;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = x == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The text with each line break (CR LF) as one character, as the erasing keys remove it.
std::u16string LineBreaksAsOne(std::u16string text) {
  for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at)) text.erase(at, 1);
  return text;
}

// What a window held when it came to the front, and the erasing keys pressed there since.
struct Arrival {
  std::u16string text;
  int erasers = 0;
};

class RandomRun {
 public:
  RandomRun(unsigned seed, const RunSettings& settings) : seed_(seed), settings_(settings) {
    for (const auto& [name, value] : settings.values)
      session_.desktop.SetRegString(SettingsKey, FromUtf8(name), FromUtf8(value));
  }

  // Types `steps` random steps; returns the first broken invariant, empty when none.
  std::string Run(std::mt19937& random, int steps) {
    if (session_.Start() != StartResult::Running) return "the program did not start";
    Arrive(session_.notepad);
    for (int i = 0; i < steps; ++i) {
      const std::string step = RandomStep(random, 3);
      keys_ += step;
      if (std::string broken = Perform(step); !broken.empty()) {
        session_.Exit();
        return broken;
      }
    }
    session_.Exit();
    return {};
  }

  std::string Reproduce() const {
    return "seed " + std::to_string(seed_) + ": quilo-cli type" + settings_.Describe() + " '" + keys_ + "'";
  }

 private:
  void Arrive(Hwnd window) { arrivals_[window] = {LineBreaksAsOne(session_.desktop.FieldText(window)), 0}; }

  std::string Perform(const std::string& step) {
    auto& desktop = session_.desktop;
    const Hwnd before = desktop.GetForegroundWindow();
    std::map<Hwnd, std::u16string> texts;
    for (const auto& [number, window] : session_.EditWindows()) texts[window] = desktop.FieldText(window);
    const sim::EditField* field = desktop.Field();
    const std::size_t caret = field != nullptr ? field->Caret() : 0;
    const bool english = RunningBar() != nullptr && RunningBar()->GetEncoding() == enumMode::ASCII;

    for (const sim::KeyStroke& stroke : sim::ParseKeys(step)) session_.Perform(stroke);
    const Hwnd after = desktop.GetForegroundWindow();
    if (after != before) Arrive(after);
    if (step == "{BS}" || step == "{DEL}") ++arrivals_[after].erasers;

    // 1. No modifier down once every key is up.
    for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN})
      if ((desktop.GetKeyState(vk) & 0x80) != 0) return "a modifier stays down (vk " + std::to_string(vk) + ")";
    // 2. What stood in the window in front is kept, but for one character per erasing key.
    const Arrival& arrival = arrivals_[after];
    const std::u16string now = desktop.FieldText(after);
    const std::size_t kept = CommonSubsequence(arrival.text, LineBreaksAsOne(now));
    if (kept + static_cast<std::size_t>(arrival.erasers) < arrival.text.size())
      return "text that stood in the window was removed: [" + ToUtf8(arrival.text) + "] became [" + ToUtf8(now) + "]";
    // 3. Only the window in front changes.
    for (const auto& [window, text] : texts)
      if (window != before && window != after && desktop.FieldText(window) != text)
        return "a window behind changed: [" + ToUtf8(text) + "] became [" + ToUtf8(desktop.FieldText(window)) + "]";
    // 4. English mode types what a US keyboard types.
    if (english && before == after && step.size() == 1 && texts.contains(before)) {
      const bool capsLock = (desktop.GetKeyState(VK_CAPITAL) & 0x01) != 0;
      char16_t c = static_cast<char16_t>(step[0]);
      if (capsLock && c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
      std::u16string expected = texts[before];
      expected.insert(std::min(caret, expected.size()), 1, c);
      if (now != expected) return "English mode typed [" + ToUtf8(now) + "], a US keyboard [" + ToUtf8(expected) + "]";
    }
    return {};
  }

  unsigned seed_;
  RunSettings settings_;
  harness::SimSession session_{QUILO_DATA_DIR, testing::FreshFolder()};
  std::map<Hwnd, Arrival> arrivals_;
  std::string keys_;
};

TEST(RandomTyping, InvariantsHoldForSeededKeySequences) {
  const long first = EnvNumber("QUILO_RANDOM_FIRST_SEED", 1);
  const long seeds = EnvNumber("QUILO_RANDOM_SEEDS", 300);
  const auto budget = std::chrono::seconds(EnvNumber("QUILO_RANDOM_SECONDS", 40));
  const int steps = static_cast<int>(EnvNumber("QUILO_RANDOM_STEPS", 150));
  const auto start = std::chrono::steady_clock::now();
  long typed = 0;
  for (long seed = first; seed < first + seeds && std::chrono::steady_clock::now() - start < budget; ++seed, ++typed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    const RunSettings settings = SettingsFor(random);
    RandomRun run(static_cast<unsigned>(seed), settings);
    const std::string broken = run.Run(random, steps);
    EXPECT_TRUE(broken.empty()) << broken << "\n" << run.Reproduce();
  }
  std::printf("random typing: %ld seeds from %ld, %d steps each\n", typed, first, steps);
}

}  // namespace
}  // namespace quilo
