/*
 * Floats the candidate window next to the caret of the foreground application. A non-empty edit to
 * DataInput calls ChangeAxis. ChangeAxis reads the caret through the target thread's input state,
 * keeps the window on the caret's monitor and glides it there. Move then stores the place for each
 * foreign window in FollowDict. The pin button flips a window's entry between following and fixed,
 * and a fixed entry takes the caret's place. After one Show, visibility is alpha only, 0 or 255.
 */
#include "suggest/ACompletion.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Os.h"
#include "text/TextCase.h"
#include "text/Trim.h"
#include "ui/HWND_Params.h"

namespace quilo {

// Set by each constructor; the destructor and FormClose clear it only while it still points at
// that instance.
TAutoCompEx* AutoCompEx = nullptr;

namespace {

using platform::Os;

constexpr int WindowWidth = 220;
constexpr int InputHeight = 22;
constexpr int PinWidth = 24;
constexpr int ItemHeight = 20;
// Rows the list shows at most; a longer list scrolls with the selection.
constexpr int MaxRows = 10;
constexpr std::uint8_t Hidden = 0;
constexpr std::uint8_t Shown = 255;

std::u16string LowerTrimmed(std::u16string_view text) { return AsciiLower(Trim(text)); }

bool ContainsAny(const std::u16string& lowered, std::initializer_list<const char16_t*> parts) {
  for (const char16_t* part : parts)
    if (lowered.find(LowerTrimmed(part)) != std::u16string::npos) return true;
  return false;
}

// Desktop, taskbar and start menu have no caret to follow.
bool ShellWindow(Hwnd F) {
  const std::u16string title = LowerTrimmed(Os().GetWindowTextW(F));
  if (title.empty() || ContainsAny(title, {u"Start Menu", u"Program Manager"})) return true;
  return ContainsAny(LowerTrimmed(Os().GetClassNameW(F)), {u"Progman", u"Shell_TrayWnd", u"Dv2ControlHost"});
}

// The two browser classes draw a caret of their own, which the system does not know.
bool CaretlessWindow(Hwnd F) {
  return ShellWindow(F) ||
         ContainsAny(LowerTrimmed(Os().GetClassNameW(F)), {u"MozillaWindowClass", u"Chrome_WidgetWin_1"});
}

// Moves one coordinate: at once over more than 20 pixels, else pixel by pixel so it glides.
template <class Setter>
void Glide(int from, int to, Setter set) {
  // Example: 100 to 105 sets 100, 101, ..., 105; 100 to 130 sets 130 once; equal values set once.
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

TAutoCompEx::TAutoCompEx(const ui::TForm* Bar) : ui::TForm(u"AutoCompEx"), Bar(Bar) {
  AutoCompEx = this;
  sButton1.SkinSection = u"MENUPEX";
  sButton1.Hint = u"Pin the window here";
  DataOut.Font.Size = 11;
  LayOut();
  Controls = {&DataInput, &sButton1, &DataOut};
  DataInput.Name = u"DataInput";
  DataOut.Name = u"DataOut";
  sButton1.Name = u"sButton1";
  DataInput.OnChange = [this] { DataInputChange(); };
  DataOut.OnClick = [this] { DataOutClick(); };
  sButton1.OnClick = [this] { sButton1Click(); };
  // The typed text is the grip that moves the window before it is pinned.
  DataInput.OnMouseDown = [this] { ui::Widgets().DragForm(*this); };
  FormCreate();
}

TAutoCompEx::~TAutoCompEx() {
  if (AutoCompEx == this) AutoCompEx = nullptr;
}

void TAutoCompEx::FormCreate() {
  SetAlphaBlend(true);
  SetAlphaBlendValue(Hidden);
  const Hwnd F = Os().GetForegroundWindow();
  // No caret following when there is no foreground window, when it is this form or the bar, or
  // when it belongs to this thread.
  if (F == 0 || IsOwnWindow(F) || Os().GetWindowThreadProcessId(F) == Os().GetCurrentThreadId()) return;
  if (ShellWindow(F)) return;
  FollowingCaretinThisWindow = true;
  ui::Application().ProcessMessages();
  ChangeAxis();
}

void TAutoCompEx::FormClose() {
  FollowDict.clear();
  if (AutoCompEx == this) AutoCompEx = nullptr;
}

void TAutoCompEx::FormPaint() { MakeNoActivate(Handle()); }

bool TAutoCompEx::IsOwnWindow(Hwnd F) const { return F == Handle() || (Bar != nullptr && F == Bar->Handle()); }

void TAutoCompEx::SetList(const std::vector<std::u16string>& items, int selected) {
  DataOut.Items = items;
  DataOut.ItemIndex = selected;
  FitRows(static_cast<int>(items.size()));
  DataOut.ScrollToSelection();
}

void TAutoCompEx::LayOut() {
  // The typed text and the pin button above the list of candidates.
  DataInput.Width = Scaled(WindowWidth - PinWidth);
  DataInput.Height = Scaled(InputHeight);
  sButton1.Left = DataInput.Width;
  // The button takes what the scaled input leaves, so rounding never changes the total width of
  // Scaled(WindowWidth).
  sButton1.Width = Scaled(WindowWidth) - DataInput.Width;
  sButton1.Height = DataInput.Height;
  DataOut.Top = DataInput.Height;
  DataOut.Width = Scaled(WindowWidth);
  DataOut.ItemHeight = Scaled(ItemHeight);
  FitRows(static_cast<int>(DataOut.Items.size()));
}

void TAutoCompEx::FitRows(int count) {
  // At scale 1, no items still give one 20-pixel row; 25 items give 10 rows and a form 22 + 200 =
  // 222 high.
  DataOut.Height = std::clamp(count, 1, MaxRows) * DataOut.ItemHeight;
  const int height = DataInput.Height + DataOut.Height;
  if (height != Height() || DataOut.Width != Width()) SetBounds(Left(), Top(), DataOut.Width, height);
}

// The form is shown once; it stays transparent until a word makes it visible.
void TAutoCompEx::Present() {
  if (!Visible()) Show();
}

void TAutoCompEx::DataUpdate(const std::u16string& EnglishT) {
  DataInput.SetText(EnglishT);
  Reveal(false);
}

void TAutoCompEx::Reveal(bool layoutText) {
  if (layoutText) DataInput.Font.Name = u"Quilopata";
  Present();
  SetAlphaBlendValue(Shown);
  if (OnShown) OnShown();
  PreviewWVisible_ = true;
  ui::Application().ProcessMessages();
}

void TAutoCompEx::ChangeVisibility() {
  SetAlphaBlendValue(Hidden);
  PreviewWVisible_ = false;
}

void TAutoCompEx::DataOutClick() {
  const int index = DataOut.ItemIndex;
  // An index outside Items, such as -1 for no selection, picks nothing.
  if (index < 0 || index >= static_cast<int>(DataOut.Items.size())) return;
  if (OnPick) OnPick(index);
}

void TAutoCompEx::DataInputChange() {
  if (DataInput.Text().empty()) {
    SetAlphaBlendValue(Hidden);
    return;
  }
  // Placed twice: the caret an application reports can lag behind the text just injected into it.
  ChangeAxis();
  ChangeAxis();
}

void TAutoCompEx::ChangeAxis() {
  const Hwnd F = Os().GetForegroundWindow();
  if (F == 0 || IsOwnWindow(F)) return;
  // A pinned entry wins over the caret; Move re-records it at the possibly clamped place, still
  // pinned.
  const auto entry = FollowDict.find(F);
  if (entry != FollowDict.end() && !entry->second.Following) {
    Move(F, entry->second.PosX, entry->second.PosY, 0);
    return;
  }
  int caretHeight = 0;
  const auto caret = CaretPosition(F, caretHeight);
  if (!caret) return;
  const int X = caret->x;
  // Example: a caret at (300, 400) that is 16 high puts the window's top at 426, ten pixels below
  // the caret line.
  const int Y = caret->y + caretHeight + 10;
  if (X == 0 || Y == 0) return;
  // A coordinate equal to the bar's left or top is taken as the bar's place, not a caret's.
  if (Bar != nullptr && (X == Bar->Left() || Y == Bar->Top())) return;
  Move(F, X, Y, caretHeight);
}

std::optional<POINT> TAutoCompEx::CaretPosition(Hwnd F, int& CaretHeight) {
  if (DataInput.Text().empty()) return std::nullopt;
  const ThreadId thread = Os().GetWindowThreadProcessId(F);
  GUITHREADINFO info;
  // CaretHeight is set from the GUI info even when the position is refused below.
  if (Os().GetGUIThreadInfo(thread, info)) CaretHeight = info.rcCaret.bottom - info.rcCaret.top;
  if (CaretlessWindow(F) || info.rcCaret.left <= 1 || F == Handle()) return std::nullopt;

  const ThreadId own = Os().GetCurrentThreadId();
  const bool attach = thread != own;
  // GetFocus and GetCaretPos answer for the calling thread's input state, so this thread attaches
  // to the target's input first and gives up if it cannot.
  if (attach && !Os().AttachThreadInput(own, thread, true)) return std::nullopt;
  std::optional<POINT> result;
  if (const Hwnd focus = Os().GetFocus(); focus != 0) {
    POINT point;
    // The fallback is the top-left of the caret rectangle from the GUI info; both are client
    // coordinates of the focus window.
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
  // The screen is the monitor that holds the caret.
  const RECT screen = Os().MonitorRect(POINT{X, Y - 10 - CaretHeight});
  // Example: caret top 900, 16 high, form 222 high, monitor bottom 1080. Y is 926 and overflows,
  // so it becomes 926 - 20 - 222 - 16 = 668, ending ten pixels above the caret.
  if (screen.bottom < Y + Height()) Y = Y - 20 - Height() - CaretHeight;  // above the caret line
  if (X < screen.left)
    X = screen.left;
  else if (X + Width() > screen.right)
    X = screen.right - Width();
  Glide(Top(), Y, [this](int v) { SetTop(v); });
  Glide(Left(), X, [this](int v) { SetLeft(v); });
  Record(F, true, FollowingCaretinThisWindow);
}

void TAutoCompEx::Record(Hwnd F, bool UpdateOnly, bool Current) {
  if (F == 0 || IsOwnWindow(F)) return;
  auto entry = FollowDict.find(F);
  // A window seen for the first time starts following, whatever the arguments. Otherwise
  // UpdateOnly keeps the mode and stores only the place; without it the mode becomes !Current, a
  // toggle when Current is the present mode.
  if (entry == FollowDict.end())
    entry = FollowDict.emplace(F, TFollow{true, Left(), Top()}).first;
  else
    entry->second = {UpdateOnly ? entry->second.Following : !Current, Left(), Top()};
  sButton1.SkinSection = entry->second.Following ? u"MENUPEX" : u"PINEX";
  FollowingCaretinThisWindow = entry->second.Following;
}

// For a window already recorded, each click flips pinning; either way the form's present place is
// stored.
void TAutoCompEx::sButton1Click() { Record(Os().GetForegroundWindow(), false, FollowingCaretinThisWindow); }

}  // namespace quilo
