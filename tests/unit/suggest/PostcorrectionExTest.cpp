#include <gtest/gtest.h>

#include "suggest/PostcorrectionEx.h"

namespace quilo {
namespace {

TEST(CorrectionDictionaries, PostCorrectionKeysIgnoreCaseEmojiKeysDoNot) {
  TCaseInsensitiveDictionary post{{u"Amar", u"amaar"}};
  EXPECT_EQ(post.count(u"amar"), 1u);
  EXPECT_EQ(post.count(u"AMAR"), 1u);
  EXPECT_EQ(post.count(u"amr"), 0u);
  post[u"AMAR"] = u"later";  // same key: the later value wins
  EXPECT_EQ(post.size(), 1u);
  EXPECT_EQ(post.at(u"amar"), u"later");

  TDictionary emoji{{u":)", u":)"}, {u"Ok", u"Ok"}};
  EXPECT_EQ(emoji.count(u"ok"), 0u);
  EXPECT_EQ(emoji.count(u"Ok"), 1u);
}

}  // namespace
}  // namespace quilo
