// The transient explained by the classical method, as the course teaches it: the characteristic
// equation of the two state equations, its roots, the kind of transient they give, the time
// constants and the practical duration, the steady state, and the closed-form solution with its
// constants from the initial values. Everything is computed in double precision from the entered
// data; the point table is used only to say how far the integration is from the closed form.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "transient/transient_state.h"

namespace transient {

struct Root {
  double re = 0;
  double im = 0;
};

enum class TransientKind { kAperiodic, kCritical, kOscillatory, kGrowing, kNotSettling };

// How the entered duration tk compares with the practical duration of the transient.
enum class DurationHint { kNone, kNotOverByTk, kMuchLonger };

// The functions a state variable is a sum of, by the roots (p1, p2 the roots, α ± jω complex
// ones). The constant comes first; without a steady state (a zero root) a term in t takes its
// place beside it.
enum class Basis {
  kDistinctReal,  // 1, e^(p1·t), e^(p2·t)
  kDoubleRoot,    // 1, e^(p·t), t·e^(p·t)
  kComplex,       // 1, e^(α·t)·cos(ω·t), e^(α·t)·sin(ω·t)
  kZeroRoot,      // 1, t, e^(p2·t)   (p1 = 0)
  kDoubleZero,    // 1, t, t^2
};

struct SteadyState {
  double u = 0;
  double i = 0;
};

struct CircuitAnalysis {
  double trace = 0;             // a11 + a22
  double det = 0;               // a11·a22 − a12·a21
  std::array<Root, 2> roots{};  // p1 first: the larger real part (the slower mode)
  TransientKind kind = TransientKind::kAperiodic;
  double omega = 0;                     // oscillatory: the angular frequency ω
  double period = 0;                    // oscillatory: 2π/ω
  std::vector<double> time_constants;   // 1/|Re p| of each distinct root off the imaginary axis
  std::optional<double> settling_time;  // 3/min|Re p| where the transient settles
  DurationHint hint = DurationHint::kNone;
  std::optional<SteadyState> steady_state;  // where the matrix is not singular
  Basis basis = Basis::kDistinctReal;
  std::array<double, 3> u_terms{};  // the constants of u(t) over the basis
  std::array<double, 3> i_terms{};
  // The largest |table − closed form| over the listed rows.
  double deviation_u = 0;
  double deviation_i = 0;
  // The largest |u| and |i| of the listed rows (a text alternative of the graph gives them).
  double largest_u = 0;
  double largest_i = 0;
};

// Of the entered data and the point table of the last computation.
CircuitAnalysis AnalyseCircuit(const TransientState& state);

// The closed form with the given constants at time t.
double ClosedFormAt(const CircuitAnalysis& analysis, const std::array<double, 3>& terms, double t);

// The closed form as the student writes it ("u(t) = 2 + 1.5·e^(-1·t) ..."), each number with 4
// significant digits, in CP866 (the dot of a product is code 0xFA), cut into pieces that may be
// put on separate lines: a piece after the first starts with its operator.
std::vector<std::string> ClosedFormPieces(const CircuitAnalysis& analysis,
                                          const std::array<double, 3>& terms, char variable);

// The pieces joined on one line.
std::string ClosedFormText(const CircuitAnalysis& analysis, const std::array<double, 3>& terms,
                           char variable);

// A number with 4 significant digits, in exponent form outside 1e-4 <= |x| < 1e4 ("-1.250e-05").
std::string FourDigits(double value);

// The widest text FourDigits gives for the numbers of a circuit.
inline constexpr std::size_t kFourDigitsWidth = 10;

}  // namespace transient
