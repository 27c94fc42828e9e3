/*
 * Runs the program on a simulated desktop behind a Notepad-like window, numbered 1, that has the
 * focus. Start launches the program, Type and Perform replay KEYS strokes while advancing the
 * simulated clock, and Exit ends it. running_ records that EndProgram is still owed, and the
 * destructor calls it when Exit was not called. Further edit windows are created the first time a
 * stroke names their number.
 */
#include "harness/SimSession.h"

#include "harness/UserActions.h"
#include "platform/sim/KeysNotation.h"
#include "shell/GUIBar.h"
#include "shell/Quilo.h"
#include "text/Utf16.h"
#include "ui/Widgets.h"

namespace quilo::harness {

SimSession::SimSession(std::string dataFolder, std::string overlay) {
  desktop.SetDataFolder(std::move(dataFolder));
  if (!overlay.empty()) desktop.SetWritableOverlay(std::move(overlay));
  notepad = desktop.CreateAppWindow(u"Untitled - Notepad", u"Notepad");
  desktop.SetForeground(notepad);
  windows_[1] = notepad;
}

SimSession::~SimSession() {
  if (running_) EndProgram();
}

StartResult SimSession::Start() {
  const StartResult result = StartProgram();
  // Every result but AlreadyRunning leaves EndProgram owed.
  running_ = result != StartResult::AlreadyRunning;
  // The clock runs StartUpTime only when the program is running.
  if (result == StartResult::Running) desktop.Advance(StartUpTime);
  return result;
}

void SimSession::Type(std::string_view keys, DWORD gap) {
  // All of KEYS is parsed before the first stroke, so a notation error performs none of it.
  for (const sim::KeyStroke& stroke : sim::ParseKeys(keys)) Perform(stroke, gap);
}

void SimSession::Perform(const sim::KeyStroke& stroke, DWORD gap) {
  if (stroke.action) {
    harness::Perform(*this, *stroke.action);
    desktop.Advance(gap);
    return;
  }
  switch (stroke.kind) {
    case sim::StrokeKind::Key:
      if (stroke.down)
        desktop.PressKey(stroke.vk);
      else
        desktop.ReleaseKey(stroke.vk);
      break;
    case sim::StrokeKind::DropRelease:
      desktop.ReleaseKeyUnhooked(stroke.vk);
      break;
    // A window switch and a hook loss advance their own times in place of `gap`.
    case sim::StrokeKind::Window:
      desktop.SetForeground(EditWindow(stroke.number));
      desktop.Advance(WindowSwitchTime);
      return;
    case sim::StrokeKind::ClickAt:
      desktop.ClickAt(static_cast<std::size_t>(stroke.number));
      break;
    case sim::StrokeKind::HookLost:
      desktop.Advance(HookLossTime);
      desktop.LoseHook();
      return;
  }
  desktop.Advance(gap);
}

Hwnd SimSession::EditWindow(int number) {
  auto it = windows_.find(number);
  if (it != windows_.end()) return it->second;
  // Window 3, say, gets the title "Window 3 - Notepad" and keeps its handle for later strokes.
  return windows_[number] =
             desktop.CreateAppWindow(u"Window " + FromUtf8(std::to_string(number)) + u" - Notepad", u"Notepad");
}

std::vector<std::u16string> SimSession::Texts() {
  std::vector<std::u16string> texts;
  for (const auto& [number, window] : windows_) texts.push_back(desktop.FieldText(window));
  return texts;
}

void SimSession::Exit() {
  if (!running_) return;
  TTopBar* bar = RunningBar();
  // ExitApp is skipped when no bar runs, when the bar is already closing or when the program has
  // ended; EndProgram runs in every case.
  if (bar != nullptr && !bar->ApplicationClosing && !ui::Application().Terminated()) bar->ExitApp();
  EndProgram();
  running_ = false;
}

}  // namespace quilo::harness
