#include "synthesis/spectrum_input.h"

#include <string>
#include <string_view>

#include "platform/screen_text.h"

#include "synthesis/spectrum_window.h"
#include "synthesis/synthesize.h"

namespace synthesis {

namespace {

constexpr int kF1 = 1;

// One run of the input screen, from the empty table to acceptance or to a restart.
class SpectrumInput {
 public:
  SpectrumInput(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts)
      : shell_(shell),
        state_(state),
        texts_(texts),
        windows_(shell.tk().windows),
        console_(shell.tk().console) {}

  // True once the data are accepted and synthesised; false when the input starts over.
  bool Run() {
    shell_.BindHelp(&shell::Shell::HELPINPUT);
    for (int h = 1; h <= SynthesisState::kHarmonics; ++h) {
      state_.HarmAmp(h) = 0;
      state_.HarmPhase(h) = 0;
    }
    state_.DataEntered = 0;
    shell_.SHOWMODE(1);
    OpenSpectrumWindow(windows_, texts_.spectrum);
    for (int h = 1; h <= SynthesisState::kHarmonics; ++h) EnterHarmonic(h);
    EnterConstComponent();
    console_.KeyOff(kF1);  // no help from the data check on

    if (!DataCheck()) {
      windows_.REMOVEWINDOW();
      shell_.NODATABOX();
      return false;
    }
    const shell::InputScreen input{
        [this](float item) { ReEnter(static_cast<int>(item)); },
        [this] { return DataCheck(); },
        [this] { state_.DataEntered = 0; },
    };
    int accepted = 0;
    shell_.CHECKDIALOG(input, accepted);
    if (accepted == 0) return false;  // the dialog has removed the window
    windows_.REMOVEWINDOW();
    shell_.SHOWMODE(10);
    SYNTHESIZE(state_);
    return true;
  }

 private:
  void EnterHarmonic(int h) {
    const SpectrumCell amplitude = AmplitudeCell(h), phase = PhaseCell(h);
    shell_.NUMFIELD(amplitude.row, amplitude.col, state_.HarmAmp(h), 1,
                    FieldLabel(texts_.spectrum.amplitude_head, h));
    shell_.NUMFIELD(phase.row, phase.col, state_.HarmPhase(h), 0,
                    FieldLabel(texts_.spectrum.phase_head, h));
  }

  void EnterConstComponent() {
    windows_.WPRINT(kConstComponentCell.row, kConstComponentCell.col, std::string(9, ' '));
    shell_.NUMFIELD(kConstComponentCell.row, kConstComponentCell.col, state_.ConstComponent, 0,
                    platform::readable_label(texts_.spectrum.const_component_label));
  }

  // A cell of the table in the words of its row and column heads: "Amplitude, Harmonic 3".
  std::string FieldLabel(std::string_view row_head, int h) const {
    return platform::readable_label(row_head) + ", " +
           platform::readable_text(texts_.spectrum.harmonic_head) + " " + std::to_string(h);
  }

  // Item 0 is the constant component, items 1..10 the harmonics.
  void ReEnter(int item) {
    if (item == 0) {
      EnterConstComponent();
      return;
    }
    if (item < 1 || item > SynthesisState::kHarmonics) return;  // the dialog hands out 0..10 only
    const SpectrumCell amplitude = AmplitudeCell(item), phase = PhaseCell(item);
    windows_.WPRINT(amplitude.row, amplitude.col, std::string(6, ' '));
    windows_.WPRINT(phase.row, phase.col, std::string(6, ' '));
    EnterHarmonic(item);
    state_.DataEntered = 0;
  }

  bool DataCheck() {
    if (HasHarmonic(state_)) state_.DataEntered = 1;
    return state_.DataEntered != 0;
  }

  shell::Shell& shell_;
  SynthesisState& state_;
  const SynthesisTexts& texts_;
  toolkit::WindowStack& windows_;
  toolkit::Console& console_;
};

}  // namespace

bool HasHarmonic(const SignalSpectrum& state) {
  for (int h = 1; h <= SynthesisState::kHarmonics; ++h)
    if (state.HarmAmp(h) != 0) return true;
  return false;
}

void INPUTSPECTRUM(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts) {
  while (!SpectrumInput(shell, state, texts).Run()) {
  }
}

}  // namespace synthesis
