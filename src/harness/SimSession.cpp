#include "harness/SimSession.h"

#include "harness/UserActions.h"
#include "platform/sim/KeysNotation.h"
#include "shell/GUIBar.h"
#include "shell/Quilo.h"
#include "ui/Widgets.h"

namespace quilo::harness {

SimSession::SimSession(std::string dataFolder, std::string overlay) {
  desktop.SetDataFolder(std::move(dataFolder));
  if (!overlay.empty()) desktop.SetWritableOverlay(std::move(overlay));
  notepad = desktop.CreateAppWindow(u"Untitled - Notepad", u"Notepad");
  desktop.SetForeground(notepad);
}

SimSession::~SimSession() {
  if (running_) EndProgram();
}

StartResult SimSession::Start() {
  const StartResult result = StartProgram();
  running_ = result != StartResult::AlreadyRunning;
  if (result == StartResult::Running) desktop.Advance(StartUpTime);
  return result;
}

void SimSession::Type(std::string_view keys, DWORD gap) {
  for (const sim::KeyStroke& stroke : sim::ParseKeys(keys)) Step(stroke, gap);
}

void SimSession::Step(const sim::KeyStroke& stroke, DWORD gap) {
  if (stroke.action)
    Perform(*this, *stroke.action);
  else if (stroke.down)
    desktop.PressKey(stroke.vk);
  else
    desktop.ReleaseKey(stroke.vk);
  desktop.Advance(gap);
}

void SimSession::Exit() {
  if (!running_) return;
  TTopBar* bar = RunningBar();
  if (bar != nullptr && !bar->ApplicationClosing && !ui::Application().Terminated()) bar->ExitApp();
  EndProgram();
  running_ = false;
}

}  // namespace quilo::harness
