// The controls' own rules: a list keeps its selected line in view, radio buttons of a group
// exclude each other, picking an item the control does not hold changes nothing.
#include <gtest/gtest.h>

#include "ui/Widgets.h"

namespace quilo::ui {
namespace {

struct Scroll {
  int items, rows, top, selected;
  int expectedTop;
};

class ListScroll : public ::testing::TestWithParam<Scroll> {};

TEST_P(ListScroll, KeepsTheSelectedLineInView) {
  const Scroll& c = GetParam();
  TListBox list;
  list.ItemHeight = 20;
  list.Height = c.rows * 20;
  list.Items.assign(c.items, u"x");
  list.TopIndex = c.top;
  list.ItemIndex = c.selected;
  list.ScrollToSelection();
  EXPECT_EQ(list.TopIndex, c.expectedTop);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListScroll,
                         ::testing::Values(Scroll{12, 10, 0, 9, 0},    // the last row in view
                                           Scroll{12, 10, 0, 10, 1},   // one below: scrolls by one
                                           Scroll{12, 10, 0, 11, 2},   // the last item
                                           Scroll{12, 10, 2, 0, 0},    // wrapped to the first
                                           Scroll{12, 10, 2, 5, 2},    // in view: stays
                                           Scroll{4, 10, 3, -1, 0},    // a short list shows from the top
                                           Scroll{30, 10, 25, 3, 3}));  // above the view: scrolls up

TEST(RadioButtons, CheckingOneUnchecksTheOthersOfItsGroupOnly) {
  std::vector<TRadioButton*> group, other;
  TRadioButton a, b, c;
  a.Group = b.Group = &group;
  group = {&a, &b};
  c.Group = &other;
  other = {&c};
  a.SetChecked();
  c.SetChecked();
  int clicks = 0;
  b.OnClick = [&] { ++clicks; };
  b.UserClick();
  EXPECT_FALSE(a.Checked);
  EXPECT_TRUE(b.Checked);
  EXPECT_TRUE(c.Checked);
  EXPECT_EQ(clicks, 1);
}

TEST(Pick, AnItemThatIsNotThereChangesNothing) {
  TComboBox combo;
  combo.Items = {u"F1", u"F9"};
  combo.ItemIndex = 0;
  int changes = 0;
  combo.OnChange = [&] { ++changes; };
  EXPECT_FALSE(combo.UserPick(u"f9")) << "exact text";
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(combo.UserPick(u"F9"));
  EXPECT_EQ(combo.Selected(), u"F9");
  EXPECT_EQ(changes, 1);

  TListBox list;
  list.Items = {u"ক", u"কই"};
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  EXPECT_FALSE(list.UserPick(u"কও"));
  EXPECT_TRUE(list.UserPick(u"কই"));
  EXPECT_EQ(list.ItemIndex, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quilo::ui
