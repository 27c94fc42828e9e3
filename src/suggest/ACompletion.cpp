#include "suggest/ACompletion.h"

#include <algorithm>
#include <cstdlib>

#include "input/KBLayEncDec.h"
#include "input/Keyboard.h"
#include "platform/Os.h"
#include "shell/GUIBar.h"
#include "storage/HWND_Params.h"
#include "storage/TextCase.h"
#include "storage/reg_rw.h"
#include "suggest/WordDatabase.h"
#include "suggest/WordSearch.h"

namespace quilo {

bool NewWordPending = false;
std::u16string CompletionShown;
std::u16string CompletionChosen;
TAutoCompEx* AutoCompEx = nullptr;

namespace {

using platform::Os;

constexpr int WindowWidth = 220;
constexpr int WindowHeight = 160;
constexpr std::uint8_t Hidden = 0;
constexpr std::uint8_t Shown = 255;

bool IsStripped(char16_t c) {
  return (c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') ||
         (c >= u'{' && c <= u'~') || c == u'\u09F3' || c == u'\u0964';
}

std::u16string LowerTrimmed(std::u16string_view text) {
  std::u16string s = AsciiLower(text);
  const auto blank = [](char16_t c) { return c <= u' '; };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
  s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
  return s;
}

bool ContainsAny(const std::u16string& lowered, std::initializer_list<const char16_t*> parts) {
  for (const char16_t* part : parts)
    if (lowered.find(LowerTrimmed(part)) != std::u16string::npos) return true;
  return false;
}

// Desktop, taskbar and start menu have no caret to follow; the two browser classes draw their own.
bool CaretlessWindow(Hwnd F) {
  const std::u16string title = LowerTrimmed(Os().GetWindowTextW(F));
  if (title.empty() || ContainsAny(title, {u"Start Menu", u"Program Manager"})) return true;
  return ContainsAny(LowerTrimmed(Os().GetClassNameW(F)),
                     {u"Progman", u"Shell_TrayWnd", u"Dv2ControlHost", u"MozillaWindowClass",
                      u"Chrome_WidgetWin_1"});
}

bool PhoneticLayoutCurrent() { return TopBar != nullptr && TopBar->GetMyCurrentLayout() == u"Quilo Phonetic"; }

// Moves one coordinate: at once over more than 20 pixels, else pixel by pixel so it glides.
template <class Setter>
void Glide(int from, int to, Setter set) {
  if (std::abs(from - to) > 20 || from == to) {
    set(to);
    return;
  }
  const int step = to > from ? 1 : -1;
  for (int v = from;; v += step) {
    set(v);
    if (v == to) break;
  }
}

}  // namespace

std::u16string StripPunctuation(const std::u16string& Text) {
  std::u16string out;
  out.reserve(Text.size());
  for (char16_t c : Text)
    if (!IsStripped(c)) out += c;
  return out;
}

void BuildCompletionList(const std::u16string& Prefix) {
  if (AutoCompEx == nullptr) return;
  AutoCompEx->DataOut.Items = CompletionCandidates(WordLists, Prefix);
  AutoCompEx->DataOut.ItemIndex = -1;
}

TAutoCompEx::TAutoCompEx() : ui::TForm(u"AutoCompEx") {
  AutoCompEx = this;
  SetBounds(Left(), Top(), WindowWidth, WindowHeight);
  // The typed text above the list of candidates.
  DataInput.Width = DataOut.Width = WindowWidth;
  DataInput.Height = 22;
  DataOut.Top = DataInput.Height;
  DataOut.Height = WindowHeight - DataInput.Height;
  DataOut.Font.Size = 11;
  Controls = {&DataInput, &DataOut};
  DataInput.Name = u"DataInput";
  DataOut.Name = u"DataOut";
  sButton1.Name = u"sButton1";
  DataInput.OnChange = [this] { DataInputChange(); };
  DataOut.OnClick = [this] { DataOutClick(); };
  sButton1.OnClick = [this] { sButton1Click(); };
  FormCreate();
}

TAutoCompEx::~TAutoCompEx() {
  if (AutoCompEx == this) AutoCompEx = nullptr;
}

void TAutoCompEx::FormCreate() {
  SetAlphaBlend(true);
  SetAlphaBlendValue(Hidden);
  const Hwnd F = Os().GetForegroundWindow();
  if (F == 0 || IsOwnWindow(F) || Os().GetWindowThreadProcessId(F) == Os().GetCurrentThreadId()) return;
  const std::u16string title = LowerTrimmed(Os().GetWindowTextW(F));
  if (title.empty() || ContainsAny(title, {u"Start Menu", u"Program Manager"})) return;
  if (ContainsAny(LowerTrimmed(Os().GetClassNameW(F)), {u"Progman", u"Shell_TrayWnd", u"Dv2ControlHost"})) return;
  FollowingCaretinThisWindow = true;
  ui::Application().ProcessMessages();
  ChangeAxis();
}

void TAutoCompEx::FormClose() {
  FollowDict.clear();
  if (AutoCompEx == this) AutoCompEx = nullptr;
}

void TAutoCompEx::FormPaint() { MakeNoActivate(Handle()); }

bool TAutoCompEx::IsOwnWindow(Hwnd F) const {
  return F == Handle() || (TopBar != nullptr && F == TopBar->Handle());
}

void TAutoCompEx::DataUpdate(const std::u16string& EnglishT) {
  DataInput.SetText(EnglishT);
  SetAlphaBlendValue(Shown);
  if (TopBar != nullptr) TopBar->RefreshWND();
  PreviewWVisible = true;
  ui::Application().ProcessMessages();
}

void TAutoCompEx::ChangeVisibility() {
  SetAlphaBlendValue(Hidden);
  PreviewWVisible = false;
}

void TAutoCompEx::SelectNItem(int ItemNumber) {
  if (DataOut.Items.empty()) return;
  DataOut.ItemIndex = (ItemNumber < 0 || ItemNumber >= static_cast<int>(DataOut.Items.size())) ? 0 : ItemNumber;
  DataOutClick();
}

void TAutoCompEx::SelectFirstItem() { SelectNItem(0); }

void TAutoCompEx::SelectItem(const std::u16string& Item) {
  const auto& items = DataOut.Items;
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&](const std::u16string& text) { return StripPunctuation(text) == Item; });
  SelectNItem(found == items.end() ? 0 : static_cast<int>(found - items.begin()));
}

void TAutoCompEx::SelectNextItem() {
  const int current = std::max(DataOut.ItemIndex, 0);
  SelectNItem(current + 1);  // past the last wraps to the first
}

void TAutoCompEx::SelectPrevItem() {
  const int current = std::max(DataOut.ItemIndex, 0);
  SelectNItem(current == 0 ? static_cast<int>(DataOut.Items.size()) - 1 : current - 1);
}

void TAutoCompEx::DataOutClick() {
  const int index = DataOut.ItemIndex;
  if (index < 0 || index >= static_cast<int>(DataOut.Items.size())) return;
  const std::u16string item = DataOut.Items[index];
  if (PhoneticLayoutCurrent()) {
    if (TopBar->KeyLayout) TopBar->KeyLayout->SelectCandidate(item);
    return;
  }
  CompletionChosen = item;
  if (DataInput.Text().empty()) return;
  const auto differ = std::mismatch(CompletionShown.begin(), CompletionShown.end(), CompletionChosen.begin(),
                                    CompletionChosen.end());
  const size_t shared = static_cast<size_t>(differ.first - CompletionShown.begin());
  if (shared < CompletionShown.size()) SendBackspaces(static_cast<int>(CompletionShown.size() - shared));
  SendUnicodeText(std::u16string_view(CompletionChosen).substr(shared));
  CompletionShown = CompletionChosen;
}

void TAutoCompEx::DataInputChange() {
  const std::u16string& text = DataInput.Text();
  if (text.empty()) {
    SetAlphaBlendValue(Hidden);
    return;
  }
  if (!PhoneticLayoutCurrent() && Settings().autocompletionwindow == u"true" && !FormShowing(u"EVal")) {
    DataInput.Font.Name = u"Quilopata";
    CompletionShown = text;
    BuildCompletionList(text);
    SetAlphaBlendValue(Shown);
    if (TopBar != nullptr) TopBar->RefreshWND();
    PreviewWVisible = true;
    ui::Application().ProcessMessages();
  }
  ChangeAxis();
  ChangeAxis();
}

void TAutoCompEx::ChangeAxis() {
  const Hwnd F = Os().GetForegroundWindow();
  if (F == 0 || IsOwnWindow(F)) return;
  const auto entry = FollowDict.find(F);
  if (entry != FollowDict.end() && !entry->second.Following) {
    Move(F, entry->second.PosX, entry->second.PosY, 0);
    return;
  }
  int caretHeight = 0;
  const auto caret = CaretPosition(F, caretHeight);
  if (!caret) return;
  const int X = caret->x;
  const int Y = caret->y + caretHeight + 10;
  if (X == 0 || Y == 0) return;
  if (TopBar != nullptr && (X == TopBar->Left() || Y == TopBar->Top())) return;
  Move(F, X, Y, caretHeight);
}

std::optional<POINT> TAutoCompEx::CaretPosition(Hwnd F, int& CaretHeight) {
  if (DataInput.Text().empty()) return std::nullopt;
  const ThreadId thread = Os().GetWindowThreadProcessId(F);
  GUITHREADINFO info;
  if (Os().GetGUIThreadInfo(thread, info)) CaretHeight = info.rcCaret.bottom - info.rcCaret.top;
  if (CaretlessWindow(F) || info.rcCaret.left <= 1 || F == Handle()) return std::nullopt;

  const ThreadId own = Os().GetCurrentThreadId();
  const bool attach = thread != own;
  if (attach && !Os().AttachThreadInput(own, thread, true)) return std::nullopt;
  std::optional<POINT> result;
  if (const Hwnd focus = Os().GetFocus(); focus != 0) {
    POINT point;
    if (!Os().GetCaretPos(point)) point = {info.rcCaret.left, info.rcCaret.top};
    Os().ClientToScreen(focus, point);
    result = point;
  }
  if (attach) {
    Os().SetForegroundWindow(F);
    Os().AttachThreadInput(own, thread, false);
  }
  return result;
}

void TAutoCompEx::Move(Hwnd F, int X, int Y, int CaretHeight) {
  if (Os().ScreenHeight() < Y + Height()) Y = Y - 20 - Height() - CaretHeight;  // above the caret line
  if (X < 0)
    X = 0;
  else if (X + Width() > Os().ScreenWidth())
    X = Os().ScreenWidth() - Width();
  Glide(Top(), Y, [this](int v) { SetTop(v); });
  Glide(Left(), X, [this](int v) { SetLeft(v); });
  Record(F, true, FollowingCaretinThisWindow);
}

void TAutoCompEx::Record(Hwnd F, bool UpdateOnly, bool Current) {
  if (F == 0 || IsOwnWindow(F)) return;
  auto entry = FollowDict.find(F);
  if (entry == FollowDict.end())
    entry = FollowDict.emplace(F, TFollow{true, Left(), Top()}).first;
  else
    entry->second = {UpdateOnly ? entry->second.Following : !Current, Left(), Top()};
  sButton1SkinSection = entry->second.Following ? u"MENUPEX" : u"PINEX";
  FollowingCaretinThisWindow = entry->second.Following;
}

void TAutoCompEx::sButton1Click() { Record(Os().GetForegroundWindow(), false, FollowingCaretinThisWindow); }

}  // namespace quilo
