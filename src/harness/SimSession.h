#pragma once
// The whole system running on the simulated desktop: a Notepad-like window with the focus,
// the program started as the real one starts, keys typed in the KEYS notation, and the exit.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/KeysNotation.h"

#include "platform/sim/KeysNotation.h"
#include "platform/sim/SimDesktop.h"
#include "shell/Quilo.h"
#include "ui/headless/HeadlessWidgets.h"

namespace quilo::harness {

class SimSession {
 public:
  // `dataFolder` is the host folder behind the data folder; with an `overlay`, the data folder is
  // only read and what the program writes there goes to the overlay.
  explicit SimSession(std::string dataFolder, std::string overlay = {});
  ~SimSession();
  SimSession(const SimSession&) = delete;
  SimSession& operator=(const SimSession&) = delete;

  sim::SimDesktop desktop;
  ui::HeadlessWidgets widgets{desktop};
  // The edit window that has the focus when the program starts.
  Hwnd notepad = 0;

  // Starts the program; when it runs, waits until the splash has closed.
  StartResult Start();
  // Presses and releases the keys and does the user actions of KEYS, with `gap` milliseconds of
  // clock after each; a user action that finds nothing throws UserActionError.
  void Type(std::string_view keys, DWORD gap = 10);
  // One step of KEYS (a key, a fault or a user action), then `gap` milliseconds of clock.
  void Perform(const sim::KeyStroke& stroke, DWORD gap = 10);
  // The edit windows by number (window 1 is `notepad`), in order.
  const std::map<int, Hwnd>& EditWindows() const { return windows_; }
  // Every edit window's text, in window order.
  std::vector<std::u16string> Texts();
  // The user's Exit (unless the program already asked to end), then the end after the message loop.
  void Exit();
  bool Running() const { return running_; }
  std::u16string Text() { return desktop.FieldText(notepad); }

 private:
  Hwnd EditWindow(int number);

  bool running_ = false;
  std::map<int, Hwnd> windows_;
};

// Time enough for the splash to close and the window watch to look once.
inline constexpr DWORD StartUpTime = 3000;
// How long a person takes to switch windows; the window watch looks in between.
inline constexpr DWORD WindowSwitchTime = 300;
// A hook call that takes this long gets the hook removed ({HookLost}).
inline constexpr DWORD HookLossTime = 1000;

}  // namespace quilo::harness
