#pragma once
// The interface as the user sees it: the field's text, the message boxes, the forms on screen
// (front first) with their controls, the tray icon, and what the program left in the registry.
// `quilo-cli ui` prints it as JSON; the whole-system cases check it as flat NAME=VALUE pairs.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quilo::harness {

class SimSession;

struct ControlState {
  std::string name;
  int left = 0, top = 0, width = 0, height = 0;
  std::optional<std::string> caption, hint, color, text, selected, section;
  bool visible = true;
  std::optional<bool> checked;
  std::optional<std::vector<std::string>> items;
  std::optional<int> scroll;  // the first line a list shows
};

struct FormState {
  std::string name;
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0, alpha = 255;
  // A shadow behind another form: listed apart, in "shadows".
  bool shadow = false;
  std::vector<ControlState> controls;
};

struct UiSnapshot {
  std::string field;
  std::vector<std::string> messages;  // "caption: text"
  std::vector<FormState> forms;
  bool trayVisible = false;
  int trayIcon = 1;
  std::map<std::string, std::string> settings;
  std::optional<std::string> run;
  // The lines written to the debugger output.
  std::vector<std::string> debug;
};

// The field, the forms and the tray while the program runs.
UiSnapshot TakeScreen(SimSession& session);
// The message boxes so far, the settings and the start-with-Windows value.
void TakeStored(SimSession& session, UiSnapshot& snapshot);

std::string ToJson(const UiSnapshot& snapshot);
// "field", "messages", "forms" (names, front first; "shadows" the shadows shown), "tray.visible", "tray.icon", "settings.NAME",
// "run", "FORM.left" ... "FORM.rows" (its controls), "FORM.CONTROL.KEY" (CONTROL: the name, or the
// caption of an entry without one); lists joined with ", ", Booleans "true"/"false".
std::map<std::string, std::string> Flatten(const UiSnapshot& snapshot);

}  // namespace quilo::harness
