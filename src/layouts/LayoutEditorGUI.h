#pragma once
// The layout editor: an on-screen keyboard of the 47 layout keys whose captions are the texts of
// the page shown (Normal, Shift, AltGr, Shift+AltGr), the layout's name, author, language,
// encoding, options switch and shortcut, and its list of combinations. It opens and saves
// layout files (".kbl") and plain exports (".xml"). At most one exists (form name
// "KeyboardLayoutEditor"); closing saves the settings, scans the layout folder again and frees it.
#include <optional>
#include <string>
#include <vector>

#include "layouts/LayoutFiles.h"
#include "layouts/OnScreenKeyboard.h"
#include "ui/Widgets.h"

namespace quilo {

class TkeyboardLayoutEditor : public ui::TForm {
 public:
  // FormCreate.
  TkeyboardLayoutEditor();
  ~TkeyboardLayoutEditor() override;

  // The 47 key buttons and the page keys.
  TOnScreenKeyboard Keyboard;

  ui::TLabel NameLabel, AuthorLabel, LanguageLabel, EncodingLabel, ShortcutLabel, CombinationLabel;
  ui::TEdit txtLayoutName, NmDev;
  ui::TCheckBox sCheckBox1;  // key options on
  ui::TComboBox LayoutLanguageChooser, sComboBox2;  // language, encoding
  ui::TCheckBox Ctr, Shifx, Alt;
  ui::TComboBox KeyChooser;  // the shortcut's letter
  ui::TListView ListView1;   // combinations: sequence, output
  ui::TEdit SeqTEx, ComTeX;
  ui::TButton AddIco, DelIco, FontIco, MenIco;

  // The file the layout was opened from or last saved to.
  std::u16string fFileName;
  // A key value or option (or a combination) was entered since the last save or reset.
  bool LayoutModified = false;
  // The Name read by the last open.
  std::u16string OpenedLayoutName;
  KBKeyEx* SelectedKey = nullptr;

  // Starts a new layout; asks first whether to save changes. False when the user cancels.
  bool ResetEditor();
  void SelectKey(std::u16string_view name);
  // A click on a key button: selects it and opens the value dialog.
  void KBKeySelect(KBKeyEx& key);

  void ListSelectItem();
  void AddIcoClick();
  void DelIcoClick();
  void FontIcoClick();
  void MenIcoClick();

  // The menu (LayoutEditorFiles.cpp). The save commands return false when nothing was written.
  void New1Click() { ResetEditor(); }
  void Open1Click();
  bool Save1Click();
  bool SaveLayoutas1Click();
  bool S1Click();
  bool ButSaveAsClick();
  void Exit1Click() { Close(); }

  // The layout as the controls hold it, and back.
  LayoutDocument Document() const;
  void ShowDocument(const LayoutDocument& document);

 protected:
  // Asks whether to save changes; Cancel keeps the editor open.
  bool CloseQuery() override;
  void FormClose() override;

 private:
  void PlaceControls();
  void StoreValue();
  void ApplyKeyFont();
  int FindCombination(const std::u16string& sequence) const;

  bool ValidateLayoutName();
  // The name is none of the built-in layouts' and none of the layout files'.
  bool DifferentName();
  bool SaveNow();
  bool SaveThroughDialog(TLayoutFileForm form);
  bool WriteLayout(const std::u16string& path, TLayoutFileForm form);
  std::u16string DialogFolder() const;
  int Message(std::u16string_view text, unsigned type);
  void ShowError(std::u16string_view reason);
};

// The editor while it is open; nullptr otherwise.
extern TkeyboardLayoutEditor* KeyboardLayoutEditor;

}  // namespace quilo
