#include "ui/win32/DialogControls.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/WideText.h"
#include "ui/win32/Fonts.h"
#include "ui/win32/ImagePainter.h"

namespace quilo::ui::win32 {

namespace {

using platform::win32::FromWide;
using platform::win32::Wide;

constexpr int FirstId = 100;
constexpr int DropDownRows = 10;

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// An edit control breaks lines at "\r\n" only.
std::u16string WithCrLf(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
    out += text[i];
  }
  return out;
}

struct Kind {
  const wchar_t* className;
  DWORD style;
};

// The system control for `control`; a panel without a caption is only a container.
std::optional<Kind> KindOf(const TControl& control, const TForm& form, bool firstOfGroup) {
  const DWORD tab = WS_TABSTOP;
  if (dynamic_cast<const TLabel*>(&control)) return Kind{L"STATIC", SS_LEFT};
  if (dynamic_cast<const TImage*>(&control)) return Kind{L"STATIC", SS_ICON | SS_CENTERIMAGE};
  if (dynamic_cast<const TMemo*>(&control))
    return Kind{L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | tab};
  if (dynamic_cast<const TCheckBox*>(&control)) return Kind{L"BUTTON", BS_AUTOCHECKBOX | tab};
  if (dynamic_cast<const TRadioButton*>(&control))
    return Kind{L"BUTTON", BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP | tab : 0)};
  if (dynamic_cast<const TComboBox*>(&control)) return Kind{L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | tab};
  if (dynamic_cast<const TEdit*>(&control)) return Kind{L"EDIT", ES_AUTOHSCROLL | WS_BORDER | tab};
  if (dynamic_cast<const TListBox*>(&control)) return Kind{L"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | tab};
  if (dynamic_cast<const TPanel*>(&control)) {
    if (control.Caption.empty()) return std::nullopt;
    return Kind{L"BUTTON", BS_GROUPBOX};
  }
  return Kind{L"BUTTON", (&control == form.DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | tab};
}

void SetItems(HWND window, const std::vector<std::u16string>& items, bool combo) {
  SendMessageW(window, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    const std::wstring text = Wide(item);
    SendMessageW(window, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

std::vector<std::u16string> ItemsOf(HWND window, bool combo) {
  std::vector<std::u16string> items;
  const int count = static_cast<int>(SendMessageW(window, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0)) + 1, L'\0');
    SendMessageW(window, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    items.push_back(FromWide(text));
  }
  return items;
}

}  // namespace

void DialogControls::Create(TForm& form, HWND window, int dpi) {
  auto& children = forms_[window];
  const std::vector<TRadioButton*>* lastGroup = nullptr;
  int id = FirstId;
  for (TControl* control : form.Controls) {
    const auto* radio = dynamic_cast<const TRadioButton*>(control);
    const bool firstOfGroup = radio != nullptr && radio->Group != lastGroup;
    if (radio != nullptr) lastGroup = radio->Group;
    const auto kind = KindOf(*control, form, firstOfGroup);
    ++id;
    if (!kind) continue;
    const int height = dynamic_cast<TComboBox*>(control) ? control->Height * DropDownRows : control->Height;
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
    const HWND child = CreateWindowExW(0, kind->className, Wide(control->Caption).c_str(), WS_CHILD | kind->style,
                                       scaled(control->Left), scaled(control->Top), scaled(control->Width),
                                       scaled(height), window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                       nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont()), FALSE);
    HICON icon = nullptr;
    if (const auto* image = dynamic_cast<const TImage*>(control)) {
      icon = LoadPictureIcon(image->Picture, control->Width, control->Height);
      SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
    children[id] = {control, child, icon, {}};
  }
  Sync(form, window);
}

void DialogControls::Forget(HWND window) {
  auto it = forms_.find(window);
  if (it == forms_.end()) return;
  for (const auto& [id, child] : it->second)
    if (child.icon != nullptr) DestroyIcon(child.icon);
  forms_.erase(it);
}

void DialogControls::Sync(TForm&, HWND window) {
  auto it = forms_.find(window);
  if (it == forms_.end()) return;
  syncing_ = true;
  for (auto& [id, child] : it->second) {
    TControl& control = *child.control;
    const bool shown = control.Showing();
    if (shown != (IsWindowVisible(child.window) != FALSE)) ShowWindow(child.window, shown ? SW_SHOWNA : SW_HIDE);
    bool checked = false;
    if (const auto* check = dynamic_cast<const TCheckBox*>(&control)) checked = check->Checked;
    if (const auto* radio = dynamic_cast<const TRadioButton*>(&control)) checked = radio->Checked;
    if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
      if (ItemsOf(child.window, true) != combo->Items) SetItems(child.window, combo->Items, true);
      if (SendMessageW(child.window, CB_GETCURSEL, 0, 0) != combo->ItemIndex)
        SendMessageW(child.window, CB_SETCURSEL, static_cast<WPARAM>(combo->ItemIndex), 0);
    } else if (auto* list = dynamic_cast<TListBox*>(&control)) {
      if (ItemsOf(child.window, false) != list->Items) SetItems(child.window, list->Items, false);
      if (SendMessageW(child.window, LB_GETCURSEL, 0, 0) != list->ItemIndex)
        SendMessageW(child.window, LB_SETCURSEL, static_cast<WPARAM>(list->ItemIndex), 0);
    } else if (auto* memo = dynamic_cast<TMemo*>(&control)) {
      // Read-only: what was put there stays, so it is compared with that, not read back.
      if (child.text != memo->Text) {
        child.text = memo->Text;
        SetWindowTextW(child.window, Wide(WithCrLf(memo->Text)).c_str());
      }
    } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
      if (FromWide(TextOf(child.window)) != edit->Text()) SetWindowTextW(child.window, Wide(edit->Text()).c_str());
    } else {
      if (FromWide(TextOf(child.window)) != control.Caption) SetWindowTextW(child.window, Wide(control.Caption).c_str());
      if (dynamic_cast<TCheckBox*>(&control) || dynamic_cast<TRadioButton*>(&control))
        if ((SendMessageW(child.window, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked)
          SendMessageW(child.window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  syncing_ = false;
}

bool DialogControls::Command(TForm& form, HWND window, WPARAM wParam, LPARAM) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDOK) {  // Enter
    if (form.DefaultButton != nullptr) form.DefaultButton->UserClick();
    return true;
  }
  if (id == IDCANCEL) {  // Esc
    form.Close();
    return true;
  }
  auto it = forms_.find(window);
  if (it == forms_.end() || syncing_) return false;
  auto child = it->second.find(id);
  if (child == it->second.end()) return false;
  TControl& control = *child->second.control;
  const HWND handle = child->second.window;
  if (auto* check = dynamic_cast<TCheckBox*>(&control); check && code == BN_CLICKED) {
    check->Checked = SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
    check->Click();
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&control); radio && code == BN_CLICKED) {
    radio->SetChecked();
    radio->Click();
  } else if (auto* combo = dynamic_cast<TComboBox*>(&control); combo && code == CBN_SELCHANGE) {
    combo->ItemIndex = static_cast<int>(SendMessageW(handle, CB_GETCURSEL, 0, 0));
    if (combo->OnChange) combo->OnChange();
  } else if (auto* list = dynamic_cast<TListBox*>(&control); list && code == LBN_SELCHANGE) {
    list->ItemIndex = static_cast<int>(SendMessageW(handle, LB_GETCURSEL, 0, 0));
    list->Click();
  } else if (auto* edit = dynamic_cast<TEdit*>(&control); edit && code == EN_CHANGE) {
    edit->SetText(FromWide(TextOf(handle)));
  } else if (code == BN_CLICKED) {
    control.Click();
  } else {
    return false;
  }
  return true;
}

}  // namespace quilo::ui::win32
