// The candidate window on the simulated desktop: where it stands, pinning per application
// window, and applying a fixed-layout completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "harness/SimSession.h"
#include "shell/Quilo.h"
#include "shell/GUIBar.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"
#include "TempFolder.h"

namespace quilo {
namespace {

using harness::SimSession;

constexpr int CaretHeight = 16;
using Point = std::pair<int, int>;  // x, y

Point Position() { return {RunningCandidateWindow()->Left(), RunningCandidateWindow()->Top()}; }

// The session with "Quilo Phonetic" current and Bangla typing on.
class CandidateWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
    ASSERT_EQ(session.Start(), StartResult::Running);
    ASSERT_NE(RunningCandidateWindow(), nullptr);
    session.Type("{F10}");
  }
  void TearDown() override { session.Exit(); }

  void PlaceNotepad(int left, int top) { session.desktop.Window(session.notepad)->rect = RECT{left, top, left + 640, top + 480}; }
  // Where the window goes for a caret after `column` characters of the first line of a window at (left, top).
  static Point Below(int left, int top, int column) { return {left + 4 + 8 * column, top + 4 + CaretHeight + 10}; }
  // Brings `window` to the front, lets the window watch see it, and makes sure Bangla typing is on.
  void SwitchTo(Hwnd window) {
    session.desktop.SetForeground(window);
    session.desktop.Advance(2 * WindowCheckInterval);
    if (RunningBar()->GetEncoding() != enumMode::UNICODE) session.Type("{F10}");
  }

  SimSession session{QUILO_DATA_DIR, testing::FreshFolder()};
};

TEST_F(CandidateWindow, FollowsTheCaretAndStaysOnTheScreen) {
  PlaceNotepad(100, 200);
  session.Type("ami");
  EXPECT_TRUE(RunningCandidateWindow()->PreviewWVisible());
  EXPECT_EQ(RunningCandidateWindow()->AlphaBlendValue(), 255);
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->DataInput.Text()), "ami");
  // Placed while the key is handled, before the injected text reaches the field: two characters.
  EXPECT_EQ(Position(), Below(100, 200, 2));

  session.Type(" ");
  EXPECT_FALSE(RunningCandidateWindow()->PreviewWVisible());
  EXPECT_EQ(RunningCandidateWindow()->AlphaBlendValue(), 0);

  // Near the bottom edge the window opens above the caret line.
  PlaceNotepad(100, 740);
  session.Type("ami");
  const Point below = Below(100, 740, 6);
  EXPECT_EQ(Position(), (Point{below.first, below.second - 20 - RunningCandidateWindow()->Height() - CaretHeight}));
  session.Type(" ");

  // Near the right edge its right edge stays on the screen.
  PlaceNotepad(1340, 100);
  session.Type("ami");
  EXPECT_EQ(Position(), (Point{session.desktop.ScreenWidth() - RunningCandidateWindow()->Width(), Below(1340, 100, 9).second}));
}

// With several monitors the edges are those of the monitor that holds the caret.
TEST_F(CandidateWindow, StaysOnTheMonitorOfTheCaret) {
  session.desktop.SetMonitors({RECT{0, 0, 1366, 768}, RECT{1366, 0, 3286, 1080}, RECT{-1920, -200, 0, 880}});
  const int width = RunningCandidateWindow()->Width();

  // Right of the primary screen: the window stays beside the caret up to the second monitor's edge.
  PlaceNotepad(2000, 100);
  session.Type("ami");
  EXPECT_EQ(Position(), Below(2000, 100, 2));
  session.Type(" ");
  PlaceNotepad(3270, 100);
  session.Type("ami");
  EXPECT_EQ(Position(), (Point{3286 - width, Below(3270, 100, 9).second}));
  session.Type(" ");

  // Left of it, at negative coordinates and lower than the primary screen's bottom: still below the caret.
  PlaceNotepad(-1000, 700);
  session.Type("ami");
  EXPECT_EQ(Position(), Below(-1000, 700, 10));
}

// Passes everything to the session's widgets and records each new place of the candidate window.
class PlacementRecorder : public ui::WidgetBackend {
 public:
  explicit PlacementRecorder(ui::WidgetBackend& inner) : inner_(inner), last_(Position()) {
    ui::InstallWidgets(this);
  }
  ~PlacementRecorder() override { ui::InstallWidgets(&inner_); }
  Hwnd CreateWindowFor(ui::TForm& form) override { return inner_.CreateWindowFor(form); }
  void DestroyWindowFor(ui::TForm& form) override { inner_.DestroyWindowFor(form); }
  void FormChanged(ui::TForm& form) override {
    const Point place{form.Left(), form.Top()};
    if (&form == RunningCandidateWindow() && place != last_) places.push_back(last_ = place);
    inner_.FormChanged(form);
  }
  void TimerChanged(ui::TTimer& timer) override { inner_.TimerChanged(timer); }
  void TrayChanged(ui::TTrayIcon& tray) override { inner_.TrayChanged(tray); }
  void ProcessMessages() override { inner_.ProcessMessages(); }
  Hwnd ApplicationWindow() override { return inner_.ApplicationWindow(); }
  void FormToFront(ui::TForm& form, bool activate) override { inner_.FormToFront(form, activate); }
  int TextWidth(const ui::TFont& font, std::u16string_view text) override { return inner_.TextWidth(font, text); }
  // The system's move loop ends with the window where the user dropped it.
  void DragForm(ui::TForm& form) override {
    if (dropAt) form.Moved(dropAt->first, dropAt->second);
    else inner_.DragForm(form);
  }
  int FormDpi(const ui::TForm& form) override { return inner_.FormDpi(form); }
  void FocusControl(ui::TForm& form, ui::TControl& control) override { inner_.FocusControl(form, control); }

  std::vector<Point> places;
  std::optional<Point> dropAt;

 private:
  ui::WidgetBackend& inner_;
  Point last_;
};

TEST_F(CandidateWindow, ShortMovesGlidePixelByPixelLongOnesJump) {
  PlaceNotepad(100, 200);
  session.Type("ami");
  const Point from = Position();
  PlacementRecorder recorder(session.widgets);
  session.Type("b");  // one more character: the caret moves 8 pixels right
  std::vector<Point> glide;
  for (int x = from.first + 1; x <= from.first + 8; ++x) glide.emplace_back(x, from.second);
  EXPECT_EQ(recorder.places, glide);

  recorder.places.clear();
  session.Type("{ENTER}k");  // the next line: 16 pixels down pixel by pixel, 24 to the left at once
  std::vector<Point> down;
  for (int y = from.second + 1; y <= from.second + 16; ++y) down.emplace_back(from.first + 8, y);
  down.push_back(Below(100, 200 + 16, 0));
  EXPECT_EQ(recorder.places, down);
}

TEST_F(CandidateWindow, PinnedPlaceIsKeptPerApplicationWindow) {
  PlaceNotepad(100, 200);
  session.Type("ami");
  const Point pinned = Position();
  RunningCandidateWindow()->sButton1.Click();
  EXPECT_FALSE(RunningCandidateWindow()->FollowingCaretinThisWindow);
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->sButton1.SkinSection), "PINEX");

  // Another window still has the window follow its caret.
  const Hwnd other = session.desktop.CreateAppWindow(u"Letter - Editor", u"Editor");
  session.desktop.Window(other)->rect = RECT{400, 300, 900, 700};
  SwitchTo(other);
  session.Type("tumi");
  EXPECT_EQ(Position(), Below(400, 300, 3));
  EXPECT_TRUE(RunningCandidateWindow()->FollowingCaretinThisWindow);
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->sButton1.SkinSection), "MENUPEX");

  // Back in the first window the candidate window returns to where it was pinned.
  SwitchTo(session.notepad);
  session.Type("ke");
  EXPECT_EQ(Position(), pinned);
  EXPECT_FALSE(RunningCandidateWindow()->FollowingCaretinThisWindow);
}

// Dragged by its text box and then pinned, the window stays where it was dropped while the caret moves.
TEST_F(CandidateWindow, DraggedThenPinnedStaysWhereItWasDropped) {
  PlaceNotepad(100, 200);
  session.Type("ami");
  PlacementRecorder recorder(session.widgets);
  recorder.dropAt = Point{700, 500};
  RunningCandidateWindow()->DataInput.OnMouseDown();
  EXPECT_EQ(Position(), (Point{700, 500}));
  RunningCandidateWindow()->sButton1.Click();
  session.Type("{SPACE}tumi{ENTER}ke");
  EXPECT_EQ(Position(), (Point{700, 500}));
  EXPECT_TRUE(RunningCandidateWindow()->PreviewWVisible());
}

TEST_F(CandidateWindow, ClickedCandidateReplacesThePhoneticWord) {
  session.Type("ami");
  auto& list = RunningCandidateWindow()->DataOut;
  const auto letters = std::find(list.Items.begin(), list.Items.end(), u"ami");
  ASSERT_NE(letters, list.Items.end());
  list.ItemIndex = static_cast<int>(letters - list.Items.begin());
  list.Click();
  session.Type("{SPACE}ami{SPACE}");
  EXPECT_EQ(ToUtf8(session.Text()), "ami আমি ");  // a click is not learned: only Tab, Up and Down are
}

TEST_F(CandidateWindow, BrowserWindowsShowTheListWithoutMovingIt) {
  const Point start = Position();
  const Hwnd browser = session.desktop.CreateAppWindow(u"Search - Browser", u"Chrome_WidgetWin_1");
  session.desktop.Window(browser)->rect = RECT{300, 300, 900, 700};
  SwitchTo(browser);
  session.Type("ami");
  EXPECT_TRUE(RunningCandidateWindow()->PreviewWVisible());
  EXPECT_FALSE(RunningCandidateWindow()->DataOut.Items.empty());
  EXPECT_EQ(Position(), start);
  EXPECT_EQ(ToUtf8(session.desktop.FieldText(browser)), "আমি");
}

TEST(CandidateWindowCompletion, ClickedWordReplacesOnlyWhatDiffers) {
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  ASSERT_EQ(session.Start(), StartResult::Running);
  ASSERT_NE(RunningBar()->GetMyCurrentLayout(), u"Quilo Phonetic");

  // The fixed layout types কলম; the window completes it from the dictionary.
  session.Type("{F10}kVb");
  TAutoCompEx& window = *RunningCandidateWindow();
  const std::vector<std::u16string> items = window.DataOut.Items;
  ASSERT_FALSE(items.empty());
  EXPECT_LT(items.size(), 8u);
  for (const auto& word : items) {
    EXPECT_NE(word.find(u"কলম"), std::u16string::npos) << ToUtf8(word);
    EXPECT_LE(word.size() / 2, 3u) << ToUtf8(word);
  }
  const auto longer = std::find_if(items.begin(), items.end(), [](const auto& w) { return w.size() > 3; });
  ASSERT_NE(longer, items.end());
  session.desktop.ClearLogs();
  window.DataOut.ItemIndex = static_cast<int>(longer - items.begin());
  window.DataOutClick();
  session.desktop.Advance(10);
  EXPECT_EQ(session.Text(), *longer);
  // Only the letters after কলম were typed: nothing was erased.
  for (const auto& call : session.desktop.SendInputCalls())
    for (const INPUT& input : call) EXPECT_NE(input.ki.wVk, VK_BACK);
  session.Exit();
}

}  // namespace
}  // namespace quilo
