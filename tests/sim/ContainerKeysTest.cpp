// The keys of the protected data files are settings: read at start-up like the others.
#include <gtest/gtest.h>

#include "platform/sim/SimDesktop.h"
#include "storage/ContainerKinds.h"
#include "storage/reg_rw.h"

namespace quilo {
namespace {

TEST(ContainerKeys, StoredKeysReplaceTheBuiltInOnesAndBlankOrMissingKeepThem) {
  // Settings are saved here and restored at the end, so later tests in the process start from the
  // values they had before.
  const TSettings saved = Settings();
  sim::SimDesktop desktop;
  desktop.SetRegString(u"software\\Quilo", u"emojikey", u"MoonlitEmojiKey");
  // Spaces only and an empty string both count as blank and keep the built-in keys;
  // postcorrectionkey has no value at all.
  desktop.SetRegString(u"software\\Quilo", u"layoutkey", u"  ");
  desktop.SetRegString(u"software\\Quilo", u"meaningkey", u"");
  loadsettings();

  EXPECT_EQ(ContainerFormat(TContainerKind::Emoji).key, u"MoonlitEmojiKey");
  EXPECT_EQ(Settings().layoutkey, kDefaultLayoutKey);
  EXPECT_EQ(Settings().meaningkey, kDefaultMeaningKey);
  EXPECT_EQ(Settings().postcorrectionkey, kDefaultPostCorrectionKey);

  // After saving, the stored key is kept and the missing key is written out with its default.
  savesettings();
  EXPECT_EQ(desktop.RegString(u"software\\Quilo", u"emojikey"), u"MoonlitEmojiKey");
  EXPECT_EQ(desktop.RegString(u"software\\Quilo", u"postcorrectionkey"), kDefaultPostCorrectionKey);
  Settings() = saved;
}

}  // namespace
}  // namespace quilo
