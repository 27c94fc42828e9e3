#pragma once
// What the program injected, in the two forms the tests compare: every SendInput call with its
// events, or the key presses as the text they type.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"
#include "platform/Win32Types.h"

namespace quilo::testing {

// Each SendInput call as its events: "down 08", "up A5", "unicode 0995", "unicode-up 0995".
inline std::vector<std::string> InjectedLog(const sim::SimDesktop& desktop) {
  std::vector<std::string> lines;
  for (const auto& call : desktop.SendInputCalls()) {
    std::string line;
    for (const INPUT& input : call) {
      char text[48];
      const bool up = (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0;
      if ((input.ki.dwFlags & KEYEVENTF_UNICODE) != 0)
        std::snprintf(text, sizeof text, "%s %04X", up ? "unicode-up" : "unicode", input.ki.wScan);
      else
        std::snprintf(text, sizeof text, "%s %02X", up ? "up" : "down", input.ki.wVk);
      if (!line.empty()) line += ", ";
      line += text;
    }
    lines.push_back(line);
  }
  return lines;
}

// The key presses injected: Unicode text as typed, "<BS>", "<LEFT>", "<RIGHT>" for those keys.
inline std::u16string InjectedText(const sim::SimDesktop& desktop) {
  std::u16string out;
  for (const auto& call : desktop.SendInputCalls())
    for (const INPUT& input : call) {
      if (input.ki.dwFlags & KEYEVENTF_KEYUP) continue;
      if (input.ki.dwFlags & KEYEVENTF_UNICODE) out += static_cast<char16_t>(input.ki.wScan);
      if (input.ki.wVk == VK_BACK) out += u"<BS>";
      if (input.ki.wVk == VK_LEFT) out += u"<LEFT>";
      if (input.ki.wVk == VK_RIGHT) out += u"<RIGHT>";
    }
  return out;
}

}  // namespace quilo::testing
