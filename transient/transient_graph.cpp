#include "transient/transient_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/key.h"
#include "platform/screen_description.h"
#include "platform/screen_text.h"
#include "shell/plot.h"
#include "toolkit/format_number.h"
#include "transient/analysis_window.h"
#include "transient/show_results.h"

namespace transient {
namespace {

// The time axis: x of t = 0 and of the last computed point.
constexpr int kLeftX = 72;
constexpr int kRightX = 632;
// Each panel: the y of value 0, and five steps of 20 pixels either side.
constexpr int kStepPixels = 20;
constexpr int kSteps = 5;
constexpr int kHalfHeight = kStepPixels * kSteps;
constexpr int kVoltageZeroY = 116;
constexpr int kCurrentZeroY = 340;
constexpr int kTickHalf = 5;
// Text rows: the heads of the panels, the duration mark (between the panels), the times.
constexpr int kVoltageHeadRow = 1;
constexpr int kCurrentHeadRow = 15;
constexpr int kTimeLabelRow = 29;
constexpr int kBottomRow = 30;
constexpr int kValueLabelEndCol = 8;

// One panel: where value 0 is and what a pixel is worth.
struct Panel {
  int zero_y;
  double scale;  // the value at the top edge
  int top() const { return zero_y - kHalfHeight; }
  int bottom() const { return zero_y + kHalfHeight; }
  double y_of(double value) const { return zero_y - value * kHalfHeight / scale; }
  // Where its curves are drawn: the panel, and the row above it for the second pass.
  toolkit::PixelRect area() const { return {0, top() - 1, 639, bottom()}; }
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

// The time grid: the step of 1, 2 or 5 times a power of ten that gives at most eight steps.
double TimeStep(double last_t) {
  if (!(last_t > 0)) return 1;
  const double step = std::pow(10.0, std::floor(std::log10(last_t / 8)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (last_t / (step * factor) <= 8) return step * factor;
  return step * 10;
}

// The x of every whole time step from 0 to the last computed point.
std::vector<int> TimeTicks(double last_t, double time_step) {
  std::vector<int> xs;
  const int steps = last_t > 0 ? static_cast<int>(std::floor(last_t / time_step + 1e-9)) : 0;
  for (int k = 0; k <= steps; ++k) xs.push_back(Pixel(XOf(k * time_step, last_t)));
  return xs;
}

void DrawPanel(shell::Plot& plot, const Panel& panel, const std::vector<int>& time_xs,
               std::string_view head, int head_row) {
  const int zero = panel.zero_y;
  plot.Line({kLeftX - kTickHalf, 1.0 * zero}, {kRightX + kTickHalf, 1.0 * zero});
  plot.Line({kLeftX, panel.top() - 6.0}, {kLeftX, panel.bottom() + 6.0});
  // The dotted grid: the times first (not at t = 0, the axis), then the values.
  const auto later = std::span<const int>(time_xs).subspan(1);  // time_xs starts at t = 0
  plot.DottedVerticals(later, panel.top(), panel.bottom(), 7);
  plot.TicksAtX(later, zero - kTickHalf, zero + kTickHalf);
  std::vector<int> value_ys;
  for (int k = -kSteps; k <= kSteps; ++k)
    if (k != 0) value_ys.push_back(zero - k * kStepPixels);
  plot.DottedHorizontals(value_ys, kLeftX, kRightX, 9);
  plot.TicksAtY(value_ys, kLeftX - kTickHalf, kLeftX + kTickHalf);
  for (int k = -kSteps; k <= kSteps; ++k) {
    if (k == 0) continue;
    const std::string text = AxisNumber(k * panel.scale / kSteps);
    plot.Label(shell::TextRowOf(zero - k * kStepPixels),
               std::max(1, kValueLabelEndCol + 1 - static_cast<int>(text.size())), text);
  }
  plot.Label(shell::TextRowOf(zero), kValueLabelEndCol, "0");
  plot.Label(head_row, 1, head);
}

// The points joined by straight lines, twice one pixel apart for a line two pixels thick.
void DrawCurve(shell::Plot& plot, const TransientState& s, const TransientState::Column& v,
               const Panel& panel, double last_t) {
  const std::size_t last = TransientState::Row(s.PointCount);
  std::vector<shell::PlotPoint> points;
  for (int lift : {0, 1}) {
    points.clear();
    for (std::size_t k = 0; k <= last; ++k)
      points.push_back(
          {1.0 * Pixel(XOf(s.PointT[k], last_t)), 1.0 * Pixel(panel.y_of(v[k]) - lift)});
    plot.Polyline(points);
  }
}

void DrawSteadyState(shell::Plot& plot, const Panel& panel, double value) {
  if (!(std::fabs(value) <= panel.scale)) return;
  const int y = Pixel(panel.y_of(value));
  plot.DottedHorizontals(std::span<const int>(&y, 1), kLeftX, kRightX, 3);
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
  shell::OpenGraphicsScreen(console);
  const double last_t = s.PointT[TransientState::Row(s.PointCount)];
  const double time_step = TimeStep(last_t);
  const std::vector<int> time_xs = TimeTicks(last_t, time_step);
  double largest_u = 0, largest_i = 0;
  for (std::size_t k = 0; k <= TransientState::Row(s.PointCount); ++k) {
    largest_u = std::max(largest_u, std::fabs(double{s.PointU[k]}));
    largest_i = std::max(largest_i, std::fabs(double{s.PointI[k]}));
  }
  const Panel voltage{kVoltageZeroY, PanelScale(largest_u)};
  const Panel current{kCurrentZeroY, PanelScale(largest_i)};
  shell::Plot voltage_plot(console, voltage.area());
  shell::Plot current_plot(console, current.area());
  DrawPanel(voltage_plot, voltage, time_xs, texts.voltage_head, kVoltageHeadRow);
  DrawPanel(current_plot, current, time_xs, texts.current_head, kCurrentHeadRow);

  // The times under the lower panel, the time head at the right end.
  for (std::size_t k = 0; k < time_xs.size(); ++k) {
    const std::string text = AxisNumber(static_cast<double>(k) * time_step);
    current_plot.Label(kTimeLabelRow,
                       shell::TextColumnOf(time_xs[k]) - static_cast<int>(text.size()) / 2, text);
  }
  current_plot.Label(kBottomRow, 81 - static_cast<int>(texts.time_head.size()), texts.time_head);

  // The entered duration: a dotted line through both panels, its mark between them.
  const double tk = s.TransientData.tk;
  if (tk > 0 && tk <= last_t) {
    const int x = Pixel(XOf(tk, last_t));
    voltage_plot.DottedVerticals(std::span<const int>(&x, 1), voltage.top(), voltage.bottom(), 3);
    current_plot.DottedVerticals(std::span<const int>(&x, 1), current.top(), current.bottom(), 3);
    current_plot.Label(kCurrentHeadRow, shell::TextColumnOf(x), texts.duration_mark);
  }

  if (analysis.steady_state) {
    DrawSteadyState(voltage_plot, voltage, analysis.steady_state->u);
    DrawSteadyState(current_plot, current, analysis.steady_state->i);
  }
  DrawCurve(voltage_plot, s, s.PointU, voltage, last_t);
  DrawCurve(current_plot, s, s.PointI, current, last_t);
  if (s.OutOfRange) {
    const std::string line(texts.out_of_range_line);
    current_plot.Label(kBottomRow, (80 - static_cast<int>(line.size())) / 2 + 1, line);
  }
}

std::string TransientGraphDescription(const TransientState& s, const CircuitAnalysis& analysis,
                                      const TransientTexts& texts, std::string_view title) {
  const std::size_t last = TransientState::Row(s.PointCount);
  auto farthest = [&](const TransientState::Column& v) {
    float value = v[0];
    for (std::size_t k = 1; k <= last; ++k)
      if (std::fabs(v[k]) > std::fabs(value)) value = v[k];
    return AxisNumber(value);
  };
  auto head = [](std::string_view text) { return platform::readable_text(text); };
  std::string text(title);
  text += ": " + head(texts.voltage_head) + " max " + farthest(s.PointU);
  text += "; " + head(texts.current_head) + " max " + farthest(s.PointI);
  text += "; " + head(texts.time_head) + " 0 … " + AxisNumber(s.PointT[last]);
  text += "; " + platform::readable_text(texts.analysis.steady_state) + " ";
  if (analysis.steady_state) {
    text += head(texts.voltage_head) + " " + AxisNumber(analysis.steady_state->u) + ", " +
            head(texts.current_head) + " " + AxisNumber(analysis.steady_state->i);
  } else {
    text += platform::readable_text(texts.analysis.no_steady_state);
  }
  return text;
}

void SHOWTRANSIENTGRAPH(TransientState& s, shell::Shell& shell, const TransientTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  const CircuitAnalysis analysis = AnalyseCircuit(s);
  DrawTransientGraph(console, s, analysis, texts);
  const platform::DescribedWhile graph(
      console.description().graph,
      TransientGraphDescription(s, analysis, texts,
                                platform::readable_text(shell.table().help_graph.title)));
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
