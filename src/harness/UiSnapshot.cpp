/*
 * Records the simulated session's interface and renders it as JSON or as a flat map of dotted
 * keys. TakeScreen takes the field text and, while the program runs, the forms front to back with
 * their controls and the tray. TakeStored then adds the message boxes, the debug output and the
 * registry values, so a caller can take it after the program has ended. ToJson writes the members
 * in a fixed order, and Flatten turns the same data into keys such as "FORM.left" or
 * "FORM.CONTROL.text".
 */
#include "harness/UiSnapshot.h"

#include <cstdio>

#include "harness/SimSession.h"
#include "shell/GUIBar.h"
#include "shell/Quilo.h"
#include "storage/reg_rw.h"
#include "text/Utf16.h"
#include "ui/Widgets.h"

namespace quilo::harness {

namespace {

// Keeps only the low 24 bits: 0x12FF8000 gives "#FF8000".
std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

// An empty text yields no value, so the member is left out of the JSON.
std::optional<std::string> Unless(const std::u16string& text) {
  if (text.empty()) return std::nullopt;
  return ToUtf8(text);
}

std::vector<std::string> Utf8(const std::vector<std::u16string>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(ToUtf8(item));
  return out;
}

// Fills the fields every control has, then the first matching kind adds its own. An edit adds its
// text; a combo or list adds its items and selection; a list box also adds its top row as scroll.
// A control of none of these kinds gets its caption. Check boxes and radio buttons add checked on
// top.
ControlState StateOf(const ui::TControl& control) {
  ControlState state;
  state.name = ToUtf8(control.Name);
  state.left = control.Left, state.top = control.Top, state.width = control.Width, state.height = control.Height;
  state.visible = control.Showing();
  state.hint = Unless(control.Hint);
  // A color of 0 is left out, so a black control has no color member.
  if (control.Color != 0) state.color = Hex(control.Color);
  state.section = Unless(control.SkinSection);
  if (const auto* edit = dynamic_cast<const ui::TEdit*>(&control)) {
    state.text = ToUtf8(edit->Text());
  } else if (const auto* combo = dynamic_cast<const ui::TComboBox*>(&control)) {
    state.items = Utf8(combo->Items);
    state.selected = ToUtf8(combo->Selected());
  } else if (const auto* view = dynamic_cast<const ui::TListView*>(&control)) {
    // A row as its columns joined with "=": the combination list's sequence and output.
    state.items.emplace();
    for (std::size_t i = 0; i < view->Items.size(); ++i)
      state.items->push_back(ToUtf8(view->Items[i]) + "=" + ToUtf8(i < view->SubItems.size() ? view->SubItems[i] : u""));
    state.selected = ToUtf8(view->Selected());
  } else if (const auto* list = dynamic_cast<const ui::TListBox*>(&control)) {
    state.items = Utf8(list->Items);
    state.selected = ToUtf8(list->Selected());
    state.scroll = list->TopIndex;
  } else {
    state.caption = ToUtf8(control.Caption);
  }
  if (const auto* check = dynamic_cast<const ui::TCheckBox*>(&control)) state.checked = check->Checked;
  if (const auto* radio = dynamic_cast<const ui::TRadioButton*>(&control)) state.checked = radio->Checked;
  return state;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string Joined(const std::vector<std::string>& items, const std::string& between, bool quote) {
  std::string out;
  // The separator goes before every item but the first; an empty list gives an empty string.
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? between : "") + (quote ? Quoted(items[i]) : items[i]);
  return out;
}

// The JSON members of a control, in the order of the documentation.
std::vector<std::pair<std::string, std::string>> Members(const ControlState& c) {
  // Values are already JSON text. The five geometry members and visible are always present; the
  // others appear only when set.
  std::vector<std::pair<std::string, std::string>> m{{"name", Quoted(c.name)},
                                                     {"left", std::to_string(c.left)},
                                                     {"top", std::to_string(c.top)},
                                                     {"width", std::to_string(c.width)},
                                                     {"height", std::to_string(c.height)}};
  if (c.caption) m.emplace_back("caption", Quoted(*c.caption));
  if (c.hint) m.emplace_back("hint", Quoted(*c.hint));
  if (c.color) m.emplace_back("color", Quoted(*c.color));
  m.emplace_back("visible", c.visible ? "true" : "false");
  if (c.checked) m.emplace_back("checked", *c.checked ? "true" : "false");
  if (c.text) m.emplace_back("text", Quoted(*c.text));
  if (c.items) m.emplace_back("items", "[" + Joined(*c.items, ", ", true) + "]");
  if (c.selected) m.emplace_back("selected", Quoted(*c.selected));
  if (c.scroll) m.emplace_back("scroll", std::to_string(*c.scroll));
  if (c.section) m.emplace_back("section", Quoted(*c.section));
  return m;
}

std::string Unquoted(const std::string& json) {
  // Strips the outer quotes of a quoted value but leaves its escapes, so the text a"b comes back
  // as a\"b; numbers and booleans pass unchanged.
  return json.size() >= 2 && json.front() == '"' ? json.substr(1, json.size() - 2) : json;
}

}  // namespace

UiSnapshot TakeScreen(SimSession& session) {
  UiSnapshot snapshot;
  snapshot.field = ToUtf8(session.Text());
  // After the program has ended only the field is taken; the forms stay empty and the tray keeps
  // the snapshot's initial values.
  if (ui::Application().Terminated()) return snapshot;  // the program has ended: nothing is on screen
  for (const ui::TForm* form : ui::FormsInFront()) {
    // A form without alpha blending reports an alpha of 255.
    FormState state{ToUtf8(form->Name()), ToUtf8(form->Caption()), form->Left(), form->Top(), form->Width(), form->Height(),
                    form->AlphaBlend() ? form->AlphaBlendValue() : 255, form->Style() == ui::TFormStyle::Shadow, {}};
    for (const ui::TControl* control : form->Controls) state.controls.push_back(StateOf(*control));
    snapshot.forms.push_back(std::move(state));
  }
  if (const TTopBar* bar = RunningBar()) {
    snapshot.trayVisible = bar->Tray.Visible();
    snapshot.trayIcon = bar->Tray.IconIndex();
  }
  return snapshot;
}

void TakeStored(SimSession& session, UiSnapshot& snapshot) {
  // Messages and debug lines are replaced, while settings are assigned by name, so names already
  // in the map but absent from the registry stay.
  snapshot.messages.clear();
  for (const auto& box : session.desktop.MessageBoxes())
    snapshot.messages.push_back(ToUtf8(box.caption) + ": " + ToUtf8(box.text));
  snapshot.debug.clear();
  for (const auto& line : session.desktop.DebugOutput()) snapshot.debug.push_back(ToUtf8(line));
  for (const auto& name : session.desktop.RegValueNames(SettingsKey))
    snapshot.settings[ToUtf8(name)] = ToUtf8(session.desktop.RegString(SettingsKey, name).value_or(u""));
  const auto run = session.desktop.RegString(RunKey, u"Quilo");
  // run stays null in the JSON when the start-with-Windows value is absent.
  snapshot.run = run ? std::optional<std::string>(ToUtf8(*run)) : std::nullopt;
}

std::string ToJson(const UiSnapshot& s) {
  std::string out = "{\"field\": " + Quoted(s.field) + ", \"messages\": [" + Joined(s.messages, ", ", true) +
                    "], \"forms\": [";
  for (std::size_t f = 0; f < s.forms.size(); ++f) {
    const FormState& form = s.forms[f];
    // An empty caption leaves the caption member out.
    out += (f ? ", " : "") + std::string("{\"name\": ") + Quoted(form.name) +
           (form.caption.empty() ? "" : ", \"caption\": " + Quoted(form.caption)) + ", \"left\": " + std::to_string(form.left) + ", \"top\": " + std::to_string(form.top) +
           ", \"width\": " + std::to_string(form.width) + ", \"height\": " + std::to_string(form.height) +
           ", \"alpha\": " + std::to_string(form.alpha) + ", \"controls\": [";
    for (std::size_t c = 0; c < form.controls.size(); ++c) {
      std::vector<std::string> members;
      for (const auto& [key, value] : Members(form.controls[c])) members.push_back(Quoted(key) + ": " + value);
      out += (c ? ", " : "") + std::string("{") + Joined(members, ", ", false) + "}";
    }
    out += "]}";
  }
  out += "], \"tray\": {\"visible\": " + std::string(s.trayVisible ? "true" : "false") +
         ", \"icon\": " + std::to_string(s.trayIcon) + "}, \"settings\": {";
  std::vector<std::string> settings;
  for (const auto& [name, value] : s.settings) settings.push_back(Quoted(name) + ": " + Quoted(value));
  out += Joined(settings, ", ", false) + "}, \"run\": " + (s.run ? Quoted(*s.run) : "null") +
         ", \"debug\": [" + Joined(s.debug, ", ", true) + "]}";
  return out;
}

// Gives the same data as ToJson as one level of keys: FORM.key for forms, FORM.CONTROL.key for
// controls and settings.NAME for settings. Messages and debug lines are joined by ", " with no
// quoting.
std::map<std::string, std::string> Flatten(const UiSnapshot& s) {
  std::map<std::string, std::string> flat{{"field", s.field},
                                          {"messages", Joined(s.messages, ", ", false)},
                                          {"tray.visible", s.trayVisible ? "true" : "false"},
                                          {"tray.icon", std::to_string(s.trayIcon)},
                                          {"run", s.run.value_or("null")},
                                          {"debug", Joined(s.debug, ", ", false)}};
  std::vector<std::string> names, shadows;
  for (const FormState& form : s.forms) {
    (form.shadow ? shadows : names).push_back(form.name);
    const std::string f = form.name + ".";
    // FORM.rows marks a form already recorded. Forms come front to back, so the front one of a
    // name fills the keys.
    if (flat.contains(f + "rows")) continue;  // a form behind another of its name
    flat[f + "caption"] = form.caption;
    flat[f + "left"] = std::to_string(form.left);
    flat[f + "top"] = std::to_string(form.top);
    flat[f + "width"] = std::to_string(form.width);
    flat[f + "height"] = std::to_string(form.height);
    flat[f + "alpha"] = std::to_string(form.alpha);
    flat[f + "rows"] = std::to_string(form.controls.size());
    for (const ControlState& control : form.controls) {
      // A control is keyed by its name or, without one, its caption: an unnamed OK button on Main
      // gives keys like "Main.OK.caption".
      const std::string c = f + (control.name.empty() ? control.caption.value_or("") : control.name) + ".";
      for (const auto& [key, value] : Members(control)) {
        std::string plain = Unquoted(value);
        // Items become a plain comma list instead of a JSON array.
        if (key == "items") plain = Joined(*control.items, ", ", false);
        // emplace keeps the first control with a key, so a later control of the same name adds
        // only keys not yet present.
        flat.emplace(c + key, plain);
      }
    }
  }
  flat["forms"] = Joined(names, ", ", false);
  flat["shadows"] = Joined(shadows, ", ", false);
  for (const auto& [name, value] : s.settings) flat["settings." + name] = value;
  return flat;
}

}  // namespace quilo::harness
