#include "transient/transient_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/key.h"
#include "toolkit/format_number.h"
#include "transient/analysis_window.h"
#include "transient/show_results.h"

namespace transient {
namespace {

constexpr int kDrawingColour = 1;
constexpr int kBackground = 8;

// The time axis: x of t = 0 and of the last computed point.
constexpr int kLeftX = 72;
constexpr int kRightX = 632;
// Each panel: the y of value 0, and five steps of 20 pixels either side.
constexpr int kStepPixels = 20;
constexpr int kSteps = 5;
constexpr int kHalfHeight = kStepPixels * kSteps;
constexpr int kVoltageZeroY = 116;
constexpr int kCurrentZeroY = 340;
// Text rows: the heads of the panels, the duration mark (between the panels), the times.
constexpr int kVoltageHeadRow = 1;
constexpr int kCurrentHeadRow = 15;
constexpr int kTimeLabelRow = 29;
constexpr int kBottomRow = 30;
constexpr int kValueLabelEndCol = 8;

// What the plot needs of one rectangle of the screen: where value 0 is and what a pixel is worth.
struct Panel {
  int zero_y;
  double scale;  // the value at the top edge
  int top() const { return zero_y - kHalfHeight; }
  int bottom() const { return zero_y + kHalfHeight; }
  double y_of(double value) const { return zero_y - value * kHalfHeight / scale; }
};

double XOf(double t, double last_t) {
  return kLeftX + (last_t > 0 ? t / last_t : 0) * (kRightX - kLeftX);
}

int Pixel(double coordinate) {
  return toolkit::ToInteger(coordinate);
}

// A short text of a value on an axis: up to 4 significant digits, no trailing zeros.
std::string AxisNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", std::fabs(value) < 1e-12 ? 0.0 : value);
  return text;
}

void Label(toolkit::Console& console, int row, int col, std::string_view text) {
  col = std::clamp(col, 1, 81 - static_cast<int>(std::min<std::size_t>(text.size(), 80)));
  console.Locate(row, col);
  console.WriteText(text.substr(0, 80));
}

// The segment from (x1, y1) to (x2, y2) inside the rectangle, by Liang and Barsky's clipping;
// false when nothing of it is inside.
bool Clip(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
          double bottom) {
  double enter = 0, leave = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const std::array<std::pair<double, double>, 4> sides = {
      {{-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}}};
  for (const auto& [p, q] : sides) {
    if (p == 0) {
      if (q < 0) return false;
    } else {
      const double r = q / p;
      if (p < 0) {
        enter = std::max(enter, r);
      } else {
        leave = std::min(leave, r);
      }
    }
  }
  if (enter > leave) return false;
  x2 = x1 + leave * dx;
  y2 = y1 + leave * dy;
  x1 += enter * dx;
  y1 += enter * dy;
  return true;
}

// The time grid: the step of 1, 2 or 5 times a power of ten that gives at most eight steps.
double TimeStep(double last_t) {
  if (!(last_t > 0)) return 1;
  double step = std::pow(10.0, std::floor(std::log10(last_t / 8)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (last_t / (step * factor) <= 8) return step * factor;
  return step * 10;
}

void DrawPanel(toolkit::Console& console, const Panel& panel, double last_t, double time_step,
               std::string_view head, int head_row) {
  const int zero = panel.zero_y;
  console.DrawLine(kLeftX - 5, zero, kRightX + 5, zero);
  console.DrawLine(kLeftX, panel.top() - 6, kLeftX, panel.bottom() + 6);
  // The dotted grid: the times first, then the values.
  const int steps = last_t > 0 ? static_cast<int>(std::floor(last_t / time_step + 1e-9)) : 0;
  for (int k = 1; k <= steps; ++k) {
    const int x = Pixel(XOf(k * time_step, last_t));
    for (int y = panel.top(); y <= panel.bottom(); y += 7) console.SetPixel(x, y);
    console.DrawLine(x, zero - 5, x, zero + 5);
  }
  for (int k = -kSteps; k <= kSteps; ++k) {
    if (k == 0) continue;
    const int y = zero - k * kStepPixels;
    for (int x = kLeftX; x <= kRightX; x += 9) console.SetPixel(x, y);
    console.DrawLine(kLeftX - 5, y, kLeftX + 5, y);
    const std::string text = AxisNumber(k * panel.scale / kSteps);
    Label(console, y / 16 + 1, kValueLabelEndCol + 1 - static_cast<int>(text.size()), text);
  }
  Label(console, zero / 16 + 1, kValueLabelEndCol, "0");
  Label(console, head_row, 1, head);
}

// The points joined by straight lines, twice one pixel apart for a line two pixels thick.
void DrawCurve(toolkit::Console& console, const TransientState& s, const TransientState::Column& v,
               const Panel& panel, double last_t) {
  const std::size_t last = TransientState::Row(s.PointCount);
  for (int lift : {0, 1}) {
    for (std::size_t k = 0; k < last; ++k) {
      double x1 = XOf(s.PointT[k], last_t), y1 = panel.y_of(v[k]) - lift;
      double x2 = XOf(s.PointT[k + 1], last_t), y2 = panel.y_of(v[k + 1]) - lift;
      if (Clip(x1, y1, x2, y2, 0, panel.top() - 1, 639, panel.bottom()))
        console.DrawLine(Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2));
    }
    if (last == 0)
      console.SetPixel(Pixel(XOf(s.PointT[0], last_t)), Pixel(panel.y_of(v[0]) - lift));
  }
}

void DrawSteadyState(toolkit::Console& console, const Panel& panel, double value) {
  if (!(std::fabs(value) <= panel.scale)) return;
  const int y = Pixel(panel.y_of(value));
  for (int x = kLeftX; x <= kRightX; x += 3) console.SetPixel(x, y);
}

}  // namespace

double PanelScale(double largest) {
  if (!(largest > 0) || !std::isfinite(largest)) return 1;
  double decade = std::pow(10.0, std::floor(std::log10(largest)));
  for (int guard = 0; guard < 4; ++guard, decade *= 10)
    for (double factor : {1.0, 2.5, 5.0})
      if (factor * decade >= largest) return factor * decade;
  return largest;
}

void DrawTransientGraph(toolkit::Console& console, const TransientState& s,
                        const CircuitAnalysis& analysis, const TransientTexts& texts) {
  console.SetScreenMode(11);
  console.SetColors(kDrawingColour, kBackground);
  const double last_t = s.PointT[TransientState::Row(s.PointCount)];
  const double time_step = TimeStep(last_t);
  double largest_u = 0, largest_i = 0;
  for (std::size_t k = 0; k <= TransientState::Row(s.PointCount); ++k) {
    largest_u = std::max(largest_u, std::fabs(double{s.PointU[k]}));
    largest_i = std::max(largest_i, std::fabs(double{s.PointI[k]}));
  }
  const Panel voltage{kVoltageZeroY, PanelScale(largest_u)};
  const Panel current{kCurrentZeroY, PanelScale(largest_i)};
  DrawPanel(console, voltage, last_t, time_step, texts.voltage_head, kVoltageHeadRow);
  DrawPanel(console, current, last_t, time_step, texts.current_head, kCurrentHeadRow);

  // The times under the lower panel, the time head at the right end.
  const int steps = last_t > 0 ? static_cast<int>(std::floor(last_t / time_step + 1e-9)) : 0;
  for (int k = 0; k <= steps; ++k) {
    const std::string text = AxisNumber(k * time_step);
    const int col = Pixel(XOf(k * time_step, last_t)) / 8 + 1 - static_cast<int>(text.size()) / 2;
    Label(console, kTimeLabelRow, col, text);
  }
  Label(console, kBottomRow, 81 - static_cast<int>(texts.time_head.size()), texts.time_head);

  // The entered duration: a dotted line through both panels, its mark between them.
  const double tk = s.TransientData.tk;
  if (tk > 0 && tk <= last_t) {
    const int x = Pixel(XOf(tk, last_t));
    for (const Panel* panel : {&voltage, &current})
      for (int y = panel->top(); y <= panel->bottom(); y += 3) console.SetPixel(x, y);
    Label(console, kCurrentHeadRow, x / 8 + 1, texts.duration_mark);
  }

  if (analysis.steady_state) {
    DrawSteadyState(console, voltage, analysis.steady_state->u);
    DrawSteadyState(console, current, analysis.steady_state->i);
  }
  DrawCurve(console, s, s.PointU, voltage, last_t);
  DrawCurve(console, s, s.PointI, current, last_t);
  if (s.OutOfRange) {
    const std::string line(texts.out_of_range_line);
    Label(console, kBottomRow, (80 - static_cast<int>(line.size())) / 2 + 1, line);
  }
}

void SHOWTRANSIENTGRAPH(TransientState& s, shell::Shell& shell, const TransientTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  DrawTransientGraph(console, s, AnalyseCircuit(s), texts);
  shell.BindHelp(&shell::Shell::HELPGRAPH);
  for (;;) {
    do {
      s.LastKey = console.ReadKey();
    } while (s.LastKey.empty());
    if (static_cast<std::uint8_t>(s.LastKey[0]) == platform::code::kEsc) break;
    if (s.LastKey == platform::function_key(shell::kSaveKey)) {
      shell.SAVEDBOX(
          console.frontend().save_screen_picture("transient_analysis-graph", console.adapter()));
    } else if (s.LastKey == platform::function_key(kAnalysisKey)) {
      SHOWANALYSIS(s, shell, texts);
    }
  }
  shell.BindHelp(&shell::Shell::HELPRESULTS);
}

}  // namespace transient
