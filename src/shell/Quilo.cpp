#include "shell/Quilo.h"

#include "input/LowLevelKeyboardHook.h"
#include "layouts/ValueGUi.h"
#include "platform/Os.h"
#include "shell/GUIBar.h"
#include "storage/Termination.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"

namespace quilo {

using platform::Os;

namespace {
Handle instanceMutex = 0;
}

StartResult StartProgram() {
  // Every start begins from the state of a fresh process.
  ResetKeyboardHookState();
  Settings() = TSettings{};
  ui::Application().Reset();
  // A container read with LoadContainer that has a wrong tag or a damaged body ends the program.
  SetTerminationHandler([] { ui::Application().Terminate(); });

  const auto mutex = Os().CreateMutexW(true, u"Quilo");
  if (mutex.handle == 0 || mutex.alreadyExists) {
    if (mutex.handle != 0) Os().CloseHandle(mutex.handle);
    Os().MessageBoxW(0, u"Quilo is already executed", u"Quilo", MB_ICONWARNING | MB_OK);
    return StartResult::AlreadyRunning;
  }
  instanceMutex = mutex.handle;

  auto& application = ui::Application();
  application.MainFormOnTaskBar = true;
  TTopBar* bar = application.CreateForm<TTopBar>();
  application.CreateForm<TEVal>();
  TAutoCompEx* candidates = application.CreateForm<TAutoCompEx>(bar);
  candidates->OnShown = [bar] { bar->RefreshWND(); };
  if (bar->KeyLayout) bar->KeyLayout->SetCandidateView(candidates);
  application.ShowMainForm = false;
  application.Title.clear();
  return application.Terminated() ? StartResult::Terminated : StartResult::Running;
}

TTopBar* RunningBar() { return TopBar; }
TAutoCompEx* RunningCandidateWindow() { return AutoCompEx; }

void EndProgram() {
  // The forms go, the candidate window before the bar and its dispatcher.
  if (TopBar != nullptr && TopBar->KeyLayout) TopBar->KeyLayout->SetCandidateView(nullptr);
  ui::Application().Reset();
  if (instanceMutex != 0) Os().CloseHandle(instanceMutex);
  instanceMutex = 0;
}

}  // namespace quilo
