/*
 * Mirrors the controls of a dialog form with Win32 child windows and keeps both sides in step.
 * Create makes one child per control and files it under its command id in forms_[window]. Sync
 * copies the objects' state into the windows, while Command and Notify carry what the user did
 * back into the objects and run their events. DrawItem paints the drawn buttons, and Forget frees
 * what a window's children own. While Sync runs, syncing_ is set so that the notifications its own
 * changes raise are not taken for user actions.
 */
#include "ui/win32/DialogControls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/WideText.h"
#include "ui/win32/Fonts.h"
#include "ui/win32/ImagePainter.h"

namespace quilo::ui::win32 {

namespace {

using platform::win32::FromWide;
using platform::win32::Wide;

// Ids start above this, so no child id equals IDOK or IDCANCEL, which Command handles first.
constexpr int FirstId = 100;
// A drop-down list's window height includes its open list, which is given this many rows of the
// control's height.
constexpr int DropDownRows = 10;

// A group box paints its frame and caption only: what lies inside is filled here, and the box
// lies under the controls it groups, so it never paints over them.
::LRESULT CALLBACK GroupBoxProc(HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_ERASEBKGND) {
    ::RECT client;
    GetClientRect(window, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

void MakeGroupBox(HWND box) {
  SetWindowLongPtrW(box, GWL_STYLE, GetWindowLongPtrW(box, GWL_STYLE) | WS_CLIPSIBLINGS);
  SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowSubclass(box, GroupBoxProc, 0, 0);
}

std::wstring TextOf(HWND window) {
  // Room for the terminator; the string is then cut to the count GetWindowTextW copied, which is 0
  // for an empty window.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// An edit control breaks lines at "\r\n" only.
std::u16string WithCrLf(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Example: "a\nb" becomes "a\r\nb", while a "\r\n" that is already there is left as it is.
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
  // Only the first radio button of a group gets WS_GROUP and a tab stop, so Tab reaches the group
  // once and the arrow keys move inside it.
  if (dynamic_cast<const TRadioButton*>(&control))
    return Kind{L"BUTTON", BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP | tab : 0)};
  if (dynamic_cast<const TComboBox*>(&control)) return Kind{L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | tab};
  if (dynamic_cast<const TEdit*>(&control)) return Kind{L"EDIT", ES_AUTOHSCROLL | WS_BORDER | tab};
  // The order of the tests matters: TListView comes before TListBox and TDrawnButton before the
  // push-button fallback, since each derives from the later type. Whatever matches nothing, a
  // TButton or a plain TControl, becomes a push button.
  if (dynamic_cast<const TListView*>(&control))
    return Kind{WC_LISTVIEWW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | tab};
  if (dynamic_cast<const TListBox*>(&control)) return Kind{L"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | tab};
  if (dynamic_cast<const TDrawnButton*>(&control)) return Kind{L"BUTTON", BS_OWNERDRAW | tab};
  if (dynamic_cast<const TPanel*>(&control)) {
    // No window, so the panel gets no entry in the map; the controls on it still get theirs.
    if (control.Caption.empty()) return std::nullopt;
    return Kind{L"BUTTON", BS_GROUPBOX};
  }
  // The default push button look goes to the form's DefaultButton only.
  return Kind{L"BUTTON", (&control == form.DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | tab};
}

void SetItems(HWND window, const std::vector<std::u16string>& items, bool combo) {
  SendMessageW(window, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    const std::wstring text = Wide(item);
    // No sort style is set, so the window keeps the order of Items and the indexes match.
    SendMessageW(window, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

std::vector<std::u16string> ItemsOf(HWND window, bool combo) {
  std::vector<std::u16string> items;
  const int count = static_cast<int>(SendMessageW(window, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // Room for the terminator, which is cut off again after the copy.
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
    // A new group starts where a radio button's Group differs from that of the last radio button
    // seen, whatever controls lie between them.
    const bool firstOfGroup = radio != nullptr && radio->Group != lastGroup;
    if (radio != nullptr) lastGroup = radio->Group;
    const auto kind = KindOf(*control, form, firstOfGroup);
    // The id is counted before a control is skipped, so the k-th control of form.Controls (from 0)
    // always has id 101 + k, with or without a window.
    ++id;
    if (!kind) continue;
    // Example: a combo box 21 high gets a window 210 high before scaling.
    const int height = dynamic_cast<TComboBox*>(control) ? control->Height * DropDownRows : control->Height;
    // Sizes are at 96 DPI: at 144 DPI a width of 100 becomes 150, MulDiv rounding to the nearest
    // pixel.
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
    const HWND child = CreateWindowExW(0, kind->className, Wide(control->Caption).c_str(), WS_CHILD | kind->style,
                                       scaled(control->Left), scaled(control->Top), scaled(control->Width),
                                       scaled(height), window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                       nullptr);
    // Every child starts in the message font; SyncFont replaces it for a control that has
    // ParentFont off.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont()), FALSE);
    // The class is checked too, since a style of another class may share these low bits.
    if ((kind->style & BS_TYPEMASK) == BS_GROUPBOX && std::wstring_view(kind->className) == L"BUTTON") MakeGroupBox(child);
    HICON icon = nullptr;
    if (const auto* image = dynamic_cast<const TImage*>(control)) {
      // Loaded at the control's 96 DPI size; the handle is kept in the entry so that Forget or the
      // destructor destroys it.
      icon = LoadPictureIcon(image->Picture, control->Width, control->Height);
      SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
    if (const auto* list = dynamic_cast<const TListView*>(control)) {
      // Full-row select lets a click on the second column select the row.
      SendMessageW(child, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
      const int columns = static_cast<int>(list->Columns.size());
      for (int c = 0; c < columns; ++c) {
        std::wstring caption = Wide(list->Columns[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        // The width less 4 is split evenly: 304 wide with two columns gives 150 each before
        // scaling. With no columns, the loop and its division never run.
        column.cx = scaled((control->Width - 4) / columns);
        column.pszText = caption.data();
        SendMessageW(child, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
      }
    }
    // Only controls that have a window get an entry, so lookups by id never find a captionless
    // panel.
    children[id] = {control, child, icon, {}, nullptr, {}, {}};
  }
  // Pushes the objects' first state (visibility, items, texts, checks, selection) into the new
  // windows.
  Sync(form, window);
}

// Frees the fonts and icons of every form still recorded; the windows themselves are not destroyed
// here.
DialogControls::~DialogControls() {
  for (const auto& [window, children] : forms_) {
    (void)window;
    for (const auto& [id, child] : children) {
      if (child.font != nullptr) DeleteObject(child.font);
      if (child.icon != nullptr) DestroyIcon(child.icon);
    }
  }
}

// After this, every call for `window` returns at once; a window never recorded is ignored.
void DialogControls::Forget(HWND window) {
  auto it = forms_.find(window);
  if (it == forms_.end()) return;
  for (const auto& [id, child] : it->second) {
    if (child.font != nullptr) DeleteObject(child.font);
    if (child.icon != nullptr) DestroyIcon(child.icon);
  }
  forms_.erase(it);
}

// A control with a font of its own gets it made again when it changes; the sample picks a font
// that has Bangla when the named one is missing, since these controls hold Bangla.
void DialogControls::SyncFont(Child& child) {
  const TFont& font = child.control->Font;
  // Only Name and Size are compared with the font last made, so a change of Bold or Color alone
  // makes no new font.
  if (child.control->ParentFont || (child.font != nullptr && child.madeFrom.Name == font.Name &&
                                    child.madeFrom.Size == font.Size))
    return;
  const HDC dc = GetDC(child.window);
  const HFONT made = MakeFontFor(dc, font, u"\u0995");
  ReleaseDC(child.window, dc);
  // The control gets the new font before the old one is deleted, so it never holds a deleted font;
  // TRUE repaints it.
  SendMessageW(child.window, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  if (child.font != nullptr) DeleteObject(child.font);
  child.font = made;
  child.madeFrom = font;
}

void DialogControls::SyncListView(Child& child, TListView& list) {
  std::vector<std::u16string> rows;
  // Each row is keyed by its two texts joined with U+001F, with a missing subitem shown empty. A
  // change in either column, or a row more or fewer, makes the keys differ and rebuilds the whole
  // list.
  for (std::size_t i = 0; i < list.Items.size(); ++i)
    rows.push_back(list.Items[i] + u'\x1F' + (i < list.SubItems.size() ? list.SubItems[i] : u""));
  if (rows != child.rows) {
    SendMessageW(child.window, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
      std::wstring caption = Wide(list.Items[i]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(i);
      item.pszText = caption.data();
      SendMessageW(child.window, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      std::wstring output = Wide(i < list.SubItems.size() ? list.SubItems[i] : u"");
      item.iSubItem = 1;
      item.pszText = output.data();
      SendMessageW(child.window, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
    }
    child.rows = std::move(rows);
  }
  // Start -1 asks for the first selected row from the top; the answer is -1 when none is selected.
  const int selected = static_cast<int>(SendMessageW(child.window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (selected != list.ItemIndex) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    // Item -1 clears the selected and focused state of every row before the row in ItemIndex is
    // set, so at most one row stays selected; ItemIndex -1 leaves none.
    SendMessageW(child.window, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (list.ItemIndex >= 0) {
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(child.window, LVM_SETITEMSTATE, list.ItemIndex, reinterpret_cast<LPARAM>(&state));
      SendMessageW(child.window, LVM_ENSUREVISIBLE, list.ItemIndex, FALSE);
    }
  }
}

void DialogControls::Focus(HWND window, const TControl& control) {
  auto it = forms_.find(window);
  if (it == forms_.end()) return;
  for (const auto& [id, child] : it->second)
    if (child.control == &control) {
      SetFocus(child.window);
      // An edit box also gets its whole text selected.
      if (dynamic_cast<const TEdit*>(&control)) SendMessageW(child.window, EM_SETSEL, 0, -1);
    }
}

bool DialogControls::Notify(HWND window, const NMHDR& header) {
  auto it = forms_.find(window);
  // Only list-view item changes are taken, and none while Sync itself moves the selection.
  if (it == forms_.end() || syncing_ || header.code != LVN_ITEMCHANGED) return false;
  auto child = it->second.find(static_cast<int>(header.idFrom));
  if (child == it->second.end()) return false;
  auto* list = dynamic_cast<TListView*>(child->second.control);
  // LVN_ITEMCHANGED comes with an NMLISTVIEW that begins with this header.
  const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
  // Only a row becoming selected counts. The notice for the row losing its selection and changes
  // of other state bits are passed over, so one click runs OnClick once.
  if (list == nullptr || (change.uNewState & LVIS_SELECTED) == 0 || (change.uOldState & LVIS_SELECTED) != 0) return false;
  list->ItemIndex = change.iItem;
  list->Click();
  return true;
}

bool DialogControls::DrawItem(HWND window, const DRAWITEMSTRUCT& item) {
  auto it = forms_.find(window);
  if (it == forms_.end()) return false;
  auto child = it->second.find(static_cast<int>(item.CtlID));
  if (child == it->second.end()) return false;
  const auto* button = dynamic_cast<const TDrawnButton*>(child->second.control);
  if (button == nullptr) return false;
  ::RECT rect = item.rcItem;
  const std::uint32_t rgb = button->Color;
  // Color 0 keeps the system face; any other 0xRRGGBB is split into bytes, 0x336699 giving red
  // 0x33, green 0x66 and blue 0x99. Only a brush made here is deleted again.
  const HBRUSH face = rgb != 0 ? CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF))
                               : GetSysColorBrush(COLOR_BTNFACE);
  FillRect(item.hDC, &rect, face);
  if (rgb != 0) DeleteObject(face);
  // Drawn pressed while Down is set or while the user holds the button down.
  const bool pressed = button->Down || (item.itemState & ODS_SELECTED) != 0;
  DrawEdge(item.hDC, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  // The font SyncFont made for the button if there is one, else the message font; the old object
  // is put back after the text.
  const HGDIOBJ old = SelectObject(item.hDC, child->second.font != nullptr ? child->second.font : MessageFont());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  const std::wstring caption = Wide(button->Caption);
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, old);
  if ((item.itemState & ODS_FOCUS) != 0) {
    // The focus rectangle sits 3 pixels inside the edge.
    InflateRect(&rect, -3, -3);
    DrawFocusRect(item.hDC, &rect);
  }
  return true;
}

void DialogControls::Sync(TForm&, HWND window) {
  auto it = forms_.find(window);
  if (it == forms_.end()) return;
  syncing_ = true;
  for (auto& [id, child] : it->second) {
    TControl& control = *child.control;
    const bool shown = control.Showing();
    // Showing() follows the objects' Parent chain, so hiding a panel hides the windows of its
    // controls. SW_SHOWNA shows without activating, and a window is touched only when it differs.
    if (shown != (IsWindowVisible(child.window) != FALSE)) ShowWindow(child.window, shown ? SW_SHOWNA : SW_HIDE);
    SyncFont(child);
    if (auto* view = dynamic_cast<TListView*>(&control)) {
      SyncListView(child, *view);
      continue;
    }
    if (const auto* drawn = dynamic_cast<const TDrawnButton*>(&control)) {
      // Drawn again when its face changes; its caption is also the window text screen readers read.
      std::vector<std::u16string> face{drawn->Caption, std::u16string(1, drawn->Down ? u'1' : u'0'),
                                       std::u16string(1, static_cast<char16_t>(drawn->Color & 0xFFFF)),
                                       std::u16string(1, static_cast<char16_t>(drawn->Color >> 16))};
      // Caption, the Down flag and the colour's low and high 16 bits are kept in rows as the last
      // face drawn, 0x336699 giving the units 0x6699 and 0x33.
      if (face != child.rows) {
        SetWindowTextW(child.window, Wide(drawn->Caption).c_str());
        InvalidateRect(child.window, nullptr, TRUE);
        child.rows = std::move(face);
      }
      continue;
    }
    // Gathered for check boxes and radio buttons, which the last branch sets.
    bool checked = false;
    if (const auto* check = dynamic_cast<const TCheckBox*>(&control)) checked = check->Checked;
    if (const auto* radio = dynamic_cast<const TRadioButton*>(&control)) checked = radio->Checked;
    if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
      // Items are read back and replaced whole only when they differ; an ItemIndex of -1 clears
      // the selection.
      if (ItemsOf(child.window, true) != combo->Items) SetItems(child.window, combo->Items, true);
      if (SendMessageW(child.window, CB_GETCURSEL, 0, 0) != combo->ItemIndex)
        SendMessageW(child.window, CB_SETCURSEL, static_cast<WPARAM>(combo->ItemIndex), 0);
    } else if (auto* list = dynamic_cast<TListBox*>(&control)) {
      if (ItemsOf(child.window, false) != list->Items) SetItems(child.window, list->Items, false);
      // A TListView never gets here; the branch above took it.
      if (SendMessageW(child.window, LB_GETCURSEL, 0, 0) != list->ItemIndex)
        SendMessageW(child.window, LB_SETCURSEL, static_cast<WPARAM>(list->ItemIndex), 0);
    } else if (auto* memo = dynamic_cast<TMemo*>(&control)) {
      // Read-only: what was put there stays, so it is compared with that, not read back.
      if (child.text != memo->Text) {
        child.text = memo->Text;
        SetWindowTextW(child.window, Wide(WithCrLf(memo->Text)).c_str());
      }
    } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
      // Set only when it differs, so that Sync leaves the caret of text being typed alone. The
      // EN_CHANGE this raises is dropped by Command while syncing_ is set.
      if (FromWide(TextOf(child.window)) != edit->Text()) SetWindowTextW(child.window, Wide(edit->Text()).c_str());
    } else {
      // Labels, buttons, check boxes, radio buttons, group boxes and images take their Caption as
      // window text.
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
    // With no DefaultButton, Enter does nothing but is still reported as handled.
    if (form.DefaultButton != nullptr) form.DefaultButton->UserClick();
    return true;
  }
  if (id == IDCANCEL) {  // Esc
    // Runs FormClose, then hides the form.
    form.Close();
    return true;
  }
  auto it = forms_.find(window);
  // Enter and Esc above are handled even for a window not recorded or during Sync; nothing else
  // is.
  if (it == forms_.end() || syncing_) return false;
  auto child = it->second.find(id);
  if (child == it->second.end()) return false;
  TControl& control = *child->second.control;
  const HWND handle = child->second.window;
  if (auto* check = dynamic_cast<TCheckBox*>(&control); check && code == BN_CLICKED) {
    // BS_AUTOCHECKBOX has already toggled the window, so its state is read back instead of being
    // toggled again by UserClick.
    check->Checked = SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
    check->Click();
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&control); radio && code == BN_CLICKED) {
    // SetChecked decides which buttons of the object's Group end up checked.
    radio->SetChecked();
    radio->Click();
  } else if (auto* combo = dynamic_cast<TComboBox*>(&control); combo && code == CBN_SELCHANGE) {
    combo->ItemIndex = static_cast<int>(SendMessageW(handle, CB_GETCURSEL, 0, 0));
    if (combo->OnChange) combo->OnChange();
  } else if (auto* list = dynamic_cast<TListBox*>(&control); list && code == LBN_SELCHANGE) {
    list->ItemIndex = static_cast<int>(SendMessageW(handle, LB_GETCURSEL, 0, 0));
    list->Click();
  } else if (auto* edit = dynamic_cast<TEdit*>(&control); edit && code == EN_CHANGE) {
    // SetText runs OnChange, just as setting the text from code does.
    edit->SetText(FromWide(TextOf(handle)));
  } else if (code == BN_CLICKED) {
    // Push buttons and drawn buttons run OnClick.
    control.Click();
  } else {
    // Other notifications are left to the caller.
    return false;
  }
  return true;
}

}  // namespace quilo::ui::win32
