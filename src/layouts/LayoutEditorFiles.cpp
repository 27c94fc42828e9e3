// The layout editor's files: opening, the name rules and the save commands.
#include <algorithm>

#include "layouts/KBLayParser.h"
#include "layouts/LayoutEditorGUI.h"
#include "layouts/LayoutKeys.h"
#include "platform/Os.h"
#include "storage/FILE_IO.h"
#include "storage/reg_rw.h"
#include "text/TextCase.h"
#include "text/Trim.h"
#include "text/Utf16.h"

namespace quilo {

namespace {

using platform::FileDialogRequest;
using platform::FileType;
using platform::Os;

// The path up to its last backslash, without the backslash: a path ending in a folder and a file
// name gives the folder. A path with no backslash gives the empty string, which DialogFolder
// treats as no folder remembered.
std::u16string FolderOf(const std::u16string& path) {
  const auto slash = path.rfind(u'\\');
  return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

// Selects `text` in the list; a text the list does not offer is added, so a layout keeps it.
void Choose(ui::TComboBox& box, const std::u16string& text) {
  // When Select finds no entry with this text, the text is appended and chosen by index. A list of
  // 3 entries becomes 4, with ItemIndex 3.
  if (!box.Select(text)) {
    box.Items.push_back(text);
    box.ItemIndex = static_cast<int>(box.Items.size()) - 1;
  }
}

}  // namespace

std::u16string TkeyboardLayoutEditor::DialogFolder() const {
  // Falls back to the Keyboard Layouts folder under the data folder until a dialog has stored a
  // folder in lastdir.
  return Settings().lastdir.empty() ? GetDataFolder() + u"Keyboard Layouts\\" : Settings().lastdir;
}

// Order matters. The folder is remembered as soon as a file is picked. ResetEditor may then ask to
// save the current layout, and Cancel there leaves the editor as it was. Only after a reset is the
// file read.
void TkeyboardLayoutEditor::Open1Click() {
  FileDialogRequest request;
  request.title = u"Open a keyboard layout";
  request.folder = DialogFolder();
  request.types = {{u"Keyboard layouts (*.kbl, *.xml)", u"*.kbl;*.xml"}, {u"All files (*.*)", u"*.*"}};
  const std::optional<std::u16string> path = Os().FileDialog(Handle(), request);
  if (!path) return;
  Settings().lastdir = FolderOf(*path);
  if (!ResetEditor()) return;
  // Another kind of file only resets the editor.
  if (!LayoutFileFormOf(*path)) return;
  // If reading or showing fails, the editor is reset again so no part of the document stays on
  // screen. fFileName and the name snapshot are set only after ShowDocument returned.
  try {
    LayoutDocument document = OpenLayoutFile(*path);
    ShowUsCharactersForEmptyKeys(document);
    ShowDocument(document);
  } catch (const LayoutError& error) {
    ShowError(FromUtf8(error.what()));
    ResetEditor();
    return;
  }
  fFileName = *path;
  // Save1Click compares the name against this to decide whether it must be checked against the
  // existing layouts.
  OpenedLayoutName = txtLayoutName.Text();
  LayoutModified = false;
}

// Combinations are taken from the list's parallel Items and SubItems by index. Because they go
// into a map, a repeated sequence keeps the last output.
LayoutDocument TkeyboardLayoutEditor::Document() const {
  LayoutDocument document;
  document.Name = txtLayoutName.Text();
  document.Developer = NmDev.Text();
  document.Options = sCheckBox1.Checked;
  document.Language = LayoutLanguageChooser.Selected();
  document.Encoding = sComboBox2.Selected();
  document.Keys = Shortcut{Ctr.Checked, Alt.Checked, Shifx.Checked, EncryptKey(KeyChooser.Selected())};
  document.KeyTexts = Keyboard.KeyTexts();
  for (std::size_t i = 0; i < ListView1.Items.size(); ++i) document.Combinations[ListView1.Items[i]] = ListView1.SubItems[i];
  return document;
}

void TkeyboardLayoutEditor::ShowDocument(const LayoutDocument& document) {
  txtLayoutName.SetText(document.Name);
  NmDev.SetText(document.Developer);
  Ctr.Checked = document.Keys.Ctrl;
  Shifx.Checked = document.Keys.Shift;
  Alt.Checked = document.Keys.Alt;
  // The selection is cleared first, so a key code that matches no letter leaves no letter chosen
  // instead of the previous one.
  KeyChooser.ItemIndex = -1;
  KeyChooser.Select(ScanKey(document.Keys.KeyCode));
  sCheckBox1.Checked = document.Options;
  Choose(LayoutLanguageChooser, document.Language);
  Choose(sComboBox2, document.Encoding);
  Keyboard.SetKeyTexts(document.KeyTexts);
  ListView1.Clear();
  for (const auto& [sequence, output] : document.Combinations) ListView1.InsertSorted(sequence, output);
}

// A name of only spaces counts as empty because it is trimmed before the test. Document still
// takes the text untrimmed.
bool TkeyboardLayoutEditor::ValidateLayoutName() {
  if (!Trim(txtLayoutName.Text()).empty()) return true;
  Message(u"Please enter the name of the layout", MB_OK | MB_ICONERROR);
  FocusControl(txtLayoutName);
  return false;
}

// The two built-in names are compared as typed. The listed display names and file names are
// compared without ASCII letter case, so MyLayout matches a listed mylayout.
bool TkeyboardLayoutEditor::DifferentName() {
  const std::u16string& name = txtLayoutName.Text();
  const std::u16string lower = AsciiLower(name);
  const auto taken = [&](const std::vector<std::u16string>& names) {
    return std::any_of(names.begin(), names.end(), [&](const std::u16string& n) { return AsciiLower(n) == lower; });
  };
  if (name != u"Quilo" && name != u"Quilo Phonetic" && !taken(LayoutDisplayNames) && !taken(LayoutFileNames))
    return true;
  ShowError(u"Please enter a different name.");
  return false;
}

bool TkeyboardLayoutEditor::Save1Click() {
  // The uniqueness check runs only when the name differs from the one read at open. Resaving an
  // opened layout under its own name, which the lists already hold, is therefore allowed.
  if (txtLayoutName.Text() != OpenedLayoutName && !DifferentName()) return false;
  return SaveNow();
}

bool TkeyboardLayoutEditor::SaveNow() {
  if (!ValidateLayoutName()) return false;
  // A layout never saved has no file name and goes to the Save As dialog. Otherwise the extension
  // picks the form, and an unknown extension writes the container.
  if (fFileName.empty()) return ButSaveAsClick();
  // Written in the form its name says: an opened export stays plain XML.
  return WriteLayout(fFileName, LayoutFileFormOf(fFileName).value_or(TLayoutFileForm::Container));
}

bool TkeyboardLayoutEditor::SaveLayoutas1Click() {
  // Unlike Save, this always requires a name no layout uses, so the opened layout's own name is
  // refused as well.
  return DifferentName() && ValidateLayoutName() && SaveThroughDialog(TLayoutFileForm::Container);
}

bool TkeyboardLayoutEditor::S1Click() {
  return DifferentName() && ValidateLayoutName() && SaveThroughDialog(TLayoutFileForm::Plain);
}

// Checks only that the name is not blank. Unlike the menu's Save As, it does not check that the
// name is unused.
bool TkeyboardLayoutEditor::ButSaveAsClick() {
  return ValidateLayoutName() && SaveThroughDialog(TLayoutFileForm::Container);
}

// The proposed file name is the layout name plus .xml or .kbl. fFileName takes the chosen path
// before the write, so a later Save targets it even when this write fails.
bool TkeyboardLayoutEditor::SaveThroughDialog(TLayoutFileForm form) {
  const bool plain = form == TLayoutFileForm::Plain;
  FileDialogRequest request;
  request.save = true;
  request.title = plain ? u"Export the keyboard layout" : u"Save the keyboard layout";
  request.folder = DialogFolder();
  request.fileName = txtLayoutName.Text() + (plain ? u".xml" : u".kbl");
  request.types = {plain ? FileType{u"XML layout documents (*.xml)", u"*.xml"}
                         : FileType{u"Keyboard layouts (*.kbl)", u"*.kbl"}};
  request.defaultExtension = plain ? u"xml" : u"kbl";
  const std::optional<std::u16string> path = Os().FileDialog(Handle(), request);
  if (!path) return false;
  Settings().lastdir = FolderOf(*path);
  fFileName = *path;
  return WriteLayout(*path, form);
}

// Only LayoutError is caught and shown. LayoutModified is cleared only after the write returned,
// so after a failed save a reset still asks to save.
bool TkeyboardLayoutEditor::WriteLayout(const std::u16string& path, TLayoutFileForm form) {
  try {
    SaveLayoutFile(path, Document(), form);
  } catch (const LayoutError& error) {
    ShowError(FromUtf8(error.what()));
    return false;
  }
  LayoutModified = false;
  return true;
}

}  // namespace quilo
