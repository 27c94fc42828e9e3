/*
 * Sets up one program run on the simulated desktop. The constructor stores the layout, then the
 * options' settings, and sends message boxes to stderr. Run starts the session and performs the
 * strokes one at a time, stopping at the first one after which the application has terminated.
 */
#include "cli/HeadlessProgram.h"

#include <cstdio>

#include "shell/GUIBar.h"
#include "shell/Quilo.h"
#include "text/Utf16.h"
#include "ui/Widgets.h"
#include "storage/reg_rw.h"

namespace quilo::cli {

HeadlessProgram::HeadlessProgram(const DataOptions& options, std::u16string_view layout)
    : session_(options.data, scratch_.Path()) {
  if (!layout.empty()) session_.desktop.SetRegString(SettingsKey, u"keyboardlayout", layout);
  options.WriteSettings(session_.desktop);
  session_.desktop.onMessageBox = [](const sim::MessageBoxRecord& box) {
    std::fprintf(stderr, "MESSAGEBOX %s: %s\n", OneLine(box.caption).c_str(), OneLine(box.text).c_str());
  };
}

bool HeadlessProgram::Run(const std::vector<sim::KeyStroke>& strokes) {
  // A start that does not reach Running counts as the program asking to end.
  if (session_.Start() != StartResult::Running) return true;
  for (const auto& stroke : strokes) {
    session_.Perform(stroke);
    if (ui::Application().Terminated()) {
      // The user's Exit ends the run as planned; anything else is the program giving up.
      const TTopBar* bar = RunningBar();
      // True when no bar is left or its ApplicationClosing flag is unset.
      return bar == nullptr || !bar->ApplicationClosing;
    }
  }
  return false;
}

std::string OneLine(std::u16string_view text) {
  std::string out;
  // Works byte by byte: UTF-8 continuation bytes never equal '\n' or '\r', so Bangla text passes
  // through unchanged.
  for (char c : ToUtf8(text)) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

}  // namespace quilo::cli
