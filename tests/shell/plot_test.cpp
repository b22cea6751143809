// The plot helper: curves cut off at the edges of its rectangle to the pixel, dots spaced along
// a path, labels kept on the screen.
#include "shell/plot.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/adapter.h"
#include "platform/headless/headless_frontend.h"
#include "toolkit/console.h"

namespace shell {
namespace {

using Pixels = std::set<std::pair<int, int>>;

class PlotTest : public ::testing::Test {
 protected:
  PlotTest() { OpenGraphicsScreen(console); }

  Pixels Lit() const {
    Pixels lit;
    for (int y = 0; y < platform::Adapter::kGraphicsHeight; ++y)
      for (int x = 0; x < platform::Adapter::kGraphicsWidth; ++x)
        if (adapter.pixel(x, y) != 0) lit.insert({x, y});
    return lit;
  }
  void Clear() { OpenGraphicsScreen(console); }

  platform::Adapter adapter;
  platform::HeadlessFrontend frontend{{}};
  toolkit::Console console{adapter, frontend};
};

bool Inside(const std::pair<int, int>& p, const toolkit::PixelRect& r) {
  return p.first >= r.left && p.first <= r.right && p.second >= r.top && p.second <= r.bottom;
}

// Of each line the pixels inside the rectangle are those it has on the whole screen: steep and
// shallow lines, lines from far off the screen, a curve that leaves the rectangle and comes back.
TEST_F(PlotTest, APolylineKeepsItsOwnPixelsInsideTheArea) {
  const toolkit::PixelRect area{100, 50, 300, 200};
  const std::vector<std::vector<PlotPoint>> paths = {
      {{50, 60}, {350, 190}},
      {{120, 0}, {180, 479}},
      {{-100000, 125}, {100000, 126}},
      {{90, 40}, {150, 260}, {210, 30}, {320, 120}, {250, 210}},
      {{200, 100}},
  };
  for (const auto& path : paths) {
    Clear();
    Plot(console, toolkit::PixelRect{}).Polyline(path);
    Pixels expected;
    for (const auto& p : Lit())
      if (Inside(p, area)) expected.insert(p);
    Clear();
    Plot(console, area).Polyline(path);
    EXPECT_EQ(Lit(), expected) << path.size() << " points from " << path[0].x << ',' << path[0].y;
    EXPECT_FALSE(expected.empty());
  }
}

TEST_F(PlotTest, DotsAreSpacedAlongThePathAcrossItsLines) {
  // Lines of 2, 2 and 5 pixels with a dot every 3: at 0, 3, 6 and 9 pixels along.
  Plot(console, toolkit::PixelRect{}).DottedPolyline({{{10, 20}, {12, 20}, {14, 20}, {19, 20}}}, 3);
  EXPECT_EQ(Lit(), (Pixels{{10, 20}, {13, 20}, {16, 20}, {19, 20}}));

  // Along the longer axis of a steep line; a lone point is one dot.
  Clear();
  Plot(console, toolkit::PixelRect{}).DottedPolyline({{{0, 0}, {2, 8}}}, 4);
  EXPECT_EQ(Lit(), (Pixels{{0, 0}, {1, 4}, {2, 8}}));
  Clear();
  Plot(console, toolkit::PixelRect{}).DottedPolyline({{{5, 5}}}, 4);
  EXPECT_EQ(Lit(), (Pixels{{5, 5}}));
}

// Only the dots inside the area, counted from the path's start as if nothing were cut off, and a
// line of any length costs no more than the area: a path across 10^15 pixels ends at once.
TEST_F(PlotTest, DotsOutsideTheAreaAreLeftOutAndNotWalked) {
  const toolkit::PixelRect area{0, 0, 20, 479};
  Plot(console, area).DottedPolyline({{{-7, 3}, {30, 3}}}, 5);
  EXPECT_EQ(Lit(), (Pixels{{3, 3}, {8, 3}, {13, 3}, {18, 3}}));

  Clear();
  Plot(console, area).DottedPolyline({{{-1e15, 7}, {1e15 + 3, 7}}}, 5);
  Pixels expected;
  for (int x = 0; x <= 20; x += 5) expected.insert({x, 7});
  EXPECT_EQ(Lit(), expected);
}

TEST_F(PlotTest, TheAreaCutsOffOnlyTheCurves) {
  Plot plot(console, toolkit::PixelRect{100, 100, 200, 200});
  plot.Polyline({{{0, 150}, {639, 150}}});
  plot.Line({0, 10}, {639, 10});
  plot.DottedHorizontals(Ladder(20, 10, 2), 0, 8, 4);
  const Pixels lit = Lit();
  EXPECT_TRUE(lit.contains({0, 10}));
  EXPECT_TRUE(lit.contains({639, 10}));
  EXPECT_FALSE(lit.contains({99, 150}));
  EXPECT_TRUE(lit.contains({100, 150}));
  EXPECT_TRUE(lit.contains({200, 150}));
  EXPECT_FALSE(lit.contains({201, 150}));
  EXPECT_EQ(console.Clip(), toolkit::PixelRect{});
  for (int y : {20, 30})
    for (int x : {0, 4, 8}) EXPECT_TRUE(lit.contains({x, y})) << x << ',' << y;
  EXPECT_FALSE(lit.contains({12, 20}));
}

TEST_F(PlotTest, ALabelThatWouldRunPastTheEdgeEndsAtColumn80) {
  Plot plot(console, toolkit::PixelRect{});
  plot.Label(2, 78, "abcde");
  const Pixels lit = Lit();
  // "abcde" stands in columns 76..80: nothing of it left of column 76, the "e" in column 80.
  for (const auto& [x, y] : lit) {
    EXPECT_GE(x, 75 * 8) << x;
    EXPECT_TRUE(y >= 16 && y < 32) << y;
  }
  bool last_column_lit = false;
  for (const auto& [x, y] : lit) last_column_lit |= x >= 79 * 8;
  EXPECT_TRUE(last_column_lit);
}

}  // namespace
}  // namespace shell
