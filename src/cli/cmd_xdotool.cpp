// quilo-cli xdotool: the KEYS notation as xdotool arguments, one a line, so the tests under Wine
// press exactly the keys the simulated desktop presses for the same case.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "platform/Win32Types.h"
#include "platform/sim/KeysNotation.h"

namespace {

// X keysyms of the keys the notation names.
std::string Keysym(int vk) {
  using namespace quilo;
  // Letters map to lowercase keysyms, so VK 'Q' gives "q"; digits keep their character.
  if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(vk - 'A' + 'a'));
  if (vk >= '0' && vk <= '9') return std::string(1, static_cast<char>(vk));
  if (vk >= VK_F1 && vk <= VK_F12) return "F" + std::to_string(vk - VK_F1 + 1);
  // Numpad digits are counted from VK_NUMPAD0: VK_NUMPAD0 + 7 gives "KP_7".
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return "KP_" + std::to_string(vk - VK_NUMPAD0);
  struct Named {
    int vk;
    const char* keysym;
  };
  // Searched in order for the first matching code; the left and right modifiers get their own
  // keysyms.
  static constexpr Named names[] = {
      {VK_OEM_1, "semicolon"},     {VK_OEM_PLUS, "equal"},        {VK_OEM_COMMA, "comma"},
      {VK_OEM_MINUS, "minus"},     {VK_OEM_PERIOD, "period"},     {VK_OEM_2, "slash"},
      {VK_OEM_3, "grave"},         {VK_OEM_4, "bracketleft"},     {VK_OEM_5, "backslash"},
      {VK_OEM_6, "bracketright"},  {VK_OEM_7, "apostrophe"},      {VK_SPACE, "space"},
      {VK_RETURN, "Return"},       {VK_TAB, "Tab"},               {VK_ESCAPE, "Escape"},
      {VK_BACK, "BackSpace"},      {VK_DELETE, "Delete"},         {VK_INSERT, "Insert"},
      {VK_HOME, "Home"},           {VK_END, "End"},               {VK_PRIOR, "Prior"},
      {VK_NEXT, "Next"},           {VK_LEFT, "Left"},             {VK_RIGHT, "Right"},
      {VK_UP, "Up"},               {VK_DOWN, "Down"},             {VK_CAPITAL, "Caps_Lock"},
      {VK_NUMLOCK, "Num_Lock"},    {VK_DECIMAL, "KP_Decimal"},    {VK_ADD, "KP_Add"},
      {VK_SUBTRACT, "KP_Subtract"}, {VK_MULTIPLY, "KP_Multiply"}, {VK_DIVIDE, "KP_Divide"},
      {VK_LCONTROL, "Control_L"},  {VK_RCONTROL, "Control_R"},    {VK_LMENU, "Alt_L"},
      {VK_RMENU, "Alt_R"},         {VK_LSHIFT, "Shift_L"},        {VK_RSHIFT, "Shift_R"},
      {VK_LWIN, "Super_L"},
  };
  for (const Named& name : names)
    if (name.vk == vk) return name.keysym;
  // With no keysym, Run stops with exit 2 and names the virtual key.
  return {};
}

int Run(const quilo::cli::Args& args) {
  // KEYS must arrive as one argument.
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: quilo-cli xdotool KEYS\n");
    return 2;
  }
  try {
    // ParseKeys runs once over the whole string, so a notation error is caught below and exits
    // with 2 before any line is printed.
    for (const auto& stroke : quilo::sim::ParseKeys(args[0])) {
      if (stroke.action) {
        // Of the user actions, only Wait passes.
        if (stroke.action->verb != quilo::sim::UiVerb::Wait) {
          std::fprintf(stderr, "quilo-cli xdotool: only keys and {Wait:MS} become key presses\n");
          return 2;
        }
        // The Wait value is in milliseconds and is printed as seconds for xdotool's sleep:
        // {Wait:250} gives "sleep" and "0.25".
        std::printf("sleep\n%g\n", std::stoul(stroke.action->name) / 1000.0);
        continue;
      }
      // Window switches, clicks, hook losses and unhooked releases have no X key press and fail.
      if (stroke.kind != quilo::sim::StrokeKind::Key) {
        std::fprintf(stderr, "quilo-cli xdotool: only keys can be pressed with xdotool\n");
        return 2;
      }
      const std::string keysym = Keysym(stroke.vk);
      // An unnamed key stops the output with exit 2; lines already printed for earlier strokes
      // stay on stdout.
      if (keysym.empty()) {
        std::fprintf(stderr, "quilo-cli xdotool: no X key for virtual key 0x%02X\n", stroke.vk);
        return 2;
      }
      // A pause after every event: Wine reads the X input queue in its own time.
      std::printf("%s\n%s\nsleep\n0.03\n", stroke.down ? "keydown" : "keyup", keysym.c_str());
    }
  } catch (const quilo::sim::KeysError& error) {
    std::fprintf(stderr, "quilo-cli xdotool: %s\n", error.what());
    return 2;
  }
  return 0;
}

quilo::cli::CommandRegistration reg{"xdotool", "xdotool KEYS", Run};

}  // namespace
