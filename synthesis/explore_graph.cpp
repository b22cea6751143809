/*
 * Runs a key loop on a separate exploration of the entered spectrum and writes it back into the
 * entered data on Enter. Each turn waits for one key, then changes the exploration or serves the
 * sound, the help or the saved picture. After a change the whole screen is built again from the
 * exploration: the graph, the dotted component, then the two text lines. On leaving, the screen is
 * drawn once more from the entered data, so the view matches them whichever way the loop ended.
 */
#include "synthesis/explore_graph.h"

#include <string>

#include "platform/key.h"
#include "shell/field_entry.h"
#include "shell/results_file.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/graph_sound.h"
#include "synthesis/signal_measures.h"
#include "synthesis/spectrum_exploration.h"
#include "synthesis/spectrum_input.h"
#include "synthesis/synthesize.h"
#include "synthesis/value_format.h"

namespace synthesis {

namespace {

constexpr int kTopRow = 1;
constexpr int kKeyRow = 30;
constexpr int kHelpKey = 1;           // F1, help, as on every screen of the programs
constexpr char kDegreeSign = '\xF8';  // in the code page
// The help window, in the place and colours of the programs' own.
constexpr shell::InfoWindow kHelpPlace{.row = 5,
                                       .col = 6,
                                       .rows = kExploreHelpLines + 4,
                                       .cols = kExploreHelpWidth,
                                       .attr = toolkit::COLORATTR(0, 3),
                                       .frame = 2};

// Sets no colours of its own: the text takes those that the drawing before it left on the console.
void WriteAt(toolkit::Console& console, int row, std::string_view text) {
  console.Locate(row, kGraphLineCol);
  console.WriteText(text);
}

// The harmonic distortion in at most six characters; "-" without a first harmonic.
std::string DistortionText(std::optional<float> thd) {
  if (!thd) return "-";
  if (*thd < 10) return shell::Shown("#.####", *thd);
  // Both formats are six characters wide: 0.345 takes the first, 12.5 this one. From 1000 up the
  // whole part no longer fits, so a fixed text stands in.
  if (*thd < 1000) return shell::Shown("###.##", *thd);
  return ">999";
}

// "Harmonic 3: A=0.34 phase=-45°  Amax=1.234 RMS=0.789 THD=0.345"
std::string ExplorationLine(const SpectrumExploration& exploration,
                            const shell::FieldConstants& field, const SynthesisTexts& texts) {
  const GraphTexts& g = texts.graph;
  const SignalSpectrum& spectrum = exploration.spectrum;
  const int h = exploration.component;
  std::string line;
  // Component 0 is the constant, which has a value but no harmonic number or phase to show.
  if (h == 0) {
    line = std::string(g.constant) + std::string(g.amplitude) +
           shell::FieldText(field, spectrum.ConstComponent);
  } else {
    line = std::string(g.harmonic) + " " + std::to_string(h) + ":" + std::string(g.amplitude) +
           shell::FieldText(field, spectrum.HarmAmp(h)) + std::string(g.phase) +
           shell::FieldText(field, spectrum.HarmPhase(h)) + kDegreeSign;
  }
  // One format, chosen from the largest table value of the explored signal, serves both Amax and
  // RMS.
  const std::string_view format = ValueFormatFor(exploration.signal.TableMax);
  line += " " + std::string(texts.max_label) + shell::Shown(format, exploration.signal.SignalMax) +
          std::string(g.rms) + shell::Shown(format, SignalRms(spectrum)) + std::string(g.thd) +
          DistortionText(HarmonicDistortion(spectrum));
  return line;
}

// Clearing comes first because the later steps only add to the picture; without it the former
// curve would stay in view. The scale is the exploration's own, and `scales` gives the tables it
// indexes.
void DrawExploration(toolkit::Console& console, const SynthesisState& scales,
                     const SpectrumExploration& exploration, const shell::FieldConstants& field,
                     const SynthesisTexts& texts) {
  ClearGraphics(console);
  DrawGraphOn(console, scales, exploration.signal, exploration.scale, texts);
  // Drawn to the scale of the whole signal, not one of its own, so the component's height can be
  // compared with the sum.
  DrawDottedCurve(console, scales, Synthesize(ComponentAlone(exploration)), exploration.scale);
  WriteAt(console, kTopRow, ExplorationLine(exploration, field, texts));
  WriteAt(console, kKeyRow, texts.graph.explore_key_line);
}

// An empty result marks a key that is none of these six; the loop in EXPLOREGRAPH then passes over
// it without redrawing.
std::optional<ExploreKey> ExploreKeyOf(const platform::KeyString& key) {
  using platform::extended_key;
  namespace scan = platform::scan;
  if (key == extended_key(scan::kLeft)) return ExploreKey::kPrevious;
  if (key == extended_key(scan::kRight)) return ExploreKey::kNext;
  if (key == extended_key(scan::kUp)) return ExploreKey::kUp;
  if (key == extended_key(scan::kDown)) return ExploreKey::kDown;
  if (key == extended_key(scan::kPgUp)) return ExploreKey::kPhaseUp;
  if (key == extended_key(scan::kPgDn)) return ExploreKey::kPhaseDown;
  return std::nullopt;
}

void ShowHelp(shell::Shell& shell, const SynthesisTexts& texts) {
  std::array<shell::WindowLine, kExploreHelpLines> lines;
  // Line i goes to row i + 2, so the first text stands on row 2 and the last on row
  // kExploreHelpLines + 1.
  for (std::size_t i = 0; i < lines.size(); ++i)
    lines[i] = {static_cast<int>(i) + 2, 3, texts.graph.help_lines[i]};
  shell::InfoWindow window = kHelpPlace;
  window.title = texts.graph.help_title;
  window.lines = lines;
  shell.HELPWINDOW(window);
  shell.tk().console.KeyOff(kHelpKey);  // F1 stays an ordinary key of the graph
}

}  // namespace

void DrawGraphKeyLine(toolkit::Console& console, std::string_view keys) {
  WriteAt(console, kKeyRow, keys);
}

void EXPLOREGRAPH(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  const shell::FieldConstants& field = shell.table().field;
  SpectrumExploration exploration = StartExploration(state);
  DrawExploration(console, state, exploration, field, texts);
  for (;;) {
    const platform::KeyString key = console.WaitKeys(1);
    if (key == platform::ordinary_key(platform::code::kEsc)) break;
    if (key == platform::ordinary_key(platform::code::kEnter)) {
      if (!HasHarmonic(exploration.spectrum)) continue;  // no signal to keep
      // The cast limits the assignment to the spectrum part of the state. The curve and the scale
      // still belong to the old spectrum until SYNTHESIZE works them out again, so that call must
      // follow.
      static_cast<SignalSpectrum&>(state) = exploration.spectrum;
      SYNTHESIZE(state);
      state.DataEntered = 1;
      break;
    }
    if (key == platform::function_key(kSoundKey)) {
      TOGGLESOUND(shell, exploration.spectrum, texts);
    } else if (key == platform::function_key(kHelpKey)) {
      ShowHelp(shell, texts);
    } else if (key == platform::function_key(shell::kSaveKey)) {
      // The picture is made while the argument is worked out, before the box opens, so the box is
      // not in it.
      shell.SAVEDBOX(
          console.frontend().save_screen_picture("signal_synthesis-graph", console.adapter()));
    } else if (const auto explore_key = ExploreKeyOf(key)) {
      Explore(exploration, *explore_key, field, state);
      DrawExploration(console, state, exploration, field, texts);
      // Left and Right leave a playing sound alone; the other four keys pass the spectrum on to
      // it.
      if (*explore_key != ExploreKey::kPrevious && *explore_key != ExploreKey::kNext)
        CHANGESOUND(shell, exploration.spectrum);
    }
  }
  // Both ways out come here. `state` serves as scale tables and signal at once, at its own
  // ScaleIndex instead of the exploration's scale.
  ClearGraphics(console);
  DrawGraphOn(console, state, state, state.ScaleIndex, texts);
  DrawGraphKeyLine(console, texts.graph.key_line);
}

}  // namespace synthesis
