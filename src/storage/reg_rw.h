#pragma once
// The user's settings: one process-wide string per registry value under "software\Quilo".
// Booleans are the texts "true" and "false", compared exactly.
#include <string>

namespace quilo {

struct TSettings {
  std::u16string startwithos;
  std::u16string showas;
  std::u16string laststate;
  std::u16string xposition;
  std::u16string nameofkbfont;
  std::u16string sizeofkbfont;
  std::u16string lastdir;
  std::u16string numberpad;
  std::u16string switchingkey;
  std::u16string keyboardlayout;
  std::u16string inputmode;
  std::u16string theme;
  std::u16string hints;
  std::u16string postcorrection;
  std::u16string phoneticwindow;
  std::u16string autocompletionwindow;
  std::u16string pmode;
  std::u16string showlet;
  std::u16string addtodb;
  std::u16string tabnavigation;
  std::u16string dot;
  std::u16string charwithdot;
  std::u16string savechoosenword;
  // Keys of the protected data files, by kind.
  std::u16string layoutkey;
  std::u16string postcorrectionkey;
  std::u16string meaningkey;
  std::u16string emojikey;
};

// The live settings, read by everyone.
TSettings& Settings();

}  // namespace quilo
