#include "transient/circuit_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>

#include "transient/show_results.h"

namespace transient {
namespace {

constexpr std::string_view kDot = "\xFA";  // the middle dot of CP866

// A double root where the discriminant is no more than rounding of its own terms: the roots of
// a matrix entered as a critical case stay one root, not two a few ulps apart.
bool IsDoubleRoot(double trace, double det, double discriminant) {
  return std::fabs(discriminant) <=
         8 * std::numeric_limits<double>::epsilon() * (trace * trace + 4 * std::fabs(det));
}

// Terms far below the others are rounding, not part of the solution.
void DropRounding(std::array<double, 3>& terms) {
  const double scale = std::fabs(terms[0]) + std::fabs(terms[1]) + std::fabs(terms[2]);
  for (double& term : terms)
    if (std::fabs(term) <= 1e-12 * scale) term = 0;
}

// The constants of one variable from its initial value x0, its initial rate x1 = (A·x0 + b) and
// second derivative x2 = (A·x1), with `rest` its steady state where there is one.
std::array<double, 3> TermsOf(const CircuitAnalysis& a, double x0, double x1, double x2,
                              double rest) {
  const double y0 = x0 - rest;
  std::array<double, 3> terms{};
  switch (a.basis) {
    case Basis::kDistinctReal: {
      const double p1 = a.roots[0].re;
      const double p2 = a.roots[1].re;
      terms = {rest, (x1 - p2 * y0) / (p1 - p2), (p1 * y0 - x1) / (p1 - p2)};
      break;
    }
    case Basis::kDoubleRoot: {
      const double p = a.roots[0].re;
      terms = {rest, y0, x1 - p * y0};
      break;
    }
    case Basis::kComplex:
      terms = {rest, y0, (x1 - a.roots[0].re * y0) / a.omega};
      break;
    case Basis::kZeroRoot: {
      const double p = a.trace;
      const double c2 = x2 / (p * p);
      terms = {x0 - c2, x1 - c2 * p, c2};
      break;
    }
    case Basis::kDoubleZero:
      // A² = 0 here, so the series of the solution ends with its t² term.
      terms = {x0, x1, x2 / 2};
      break;
  }
  DropRounding(terms);
  return terms;
}

void ClassifyRoots(CircuitAnalysis& a) {
  const double discriminant = a.trace * a.trace - 4 * a.det;
  if (a.det == 0) {
    // p·(p − trace) = 0: the first root is zero.
    a.roots = {Root{0, 0}, Root{a.trace, 0}};
    if (a.trace > 0) std::swap(a.roots[0], a.roots[1]);
    a.basis = a.trace == 0 ? Basis::kDoubleZero : Basis::kZeroRoot;
  } else if (IsDoubleRoot(a.trace, a.det, discriminant)) {
    a.roots = {Root{a.trace / 2, 0}, Root{a.trace / 2, 0}};
    a.basis = Basis::kDoubleRoot;
  } else if (discriminant > 0) {
    // The root of larger magnitude first, without cancellation; the other from the product.
    const double q = -(-a.trace + std::copysign(std::sqrt(discriminant), -a.trace)) / 2;
    double p1 = q;
    double p2 = a.det / q;
    if (p1 < p2) std::swap(p1, p2);
    a.roots = {Root{p1, 0}, Root{p2, 0}};
    a.basis = Basis::kDistinctReal;
  } else {
    a.omega = std::sqrt(-discriminant) / 2;
    a.period = 2 * std::numbers::pi / a.omega;
    a.roots = {Root{a.trace / 2, a.omega}, Root{a.trace / 2, -a.omega}};
    a.basis = Basis::kComplex;
  }

  const double largest_re = std::max(a.roots[0].re, a.roots[1].re);
  if (largest_re > 0) {
    a.kind = TransientKind::kGrowing;
  } else if (largest_re == 0) {
    a.kind = TransientKind::kNotSettling;
  } else if (a.basis == Basis::kComplex) {
    a.kind = TransientKind::kOscillatory;
  } else if (a.basis == Basis::kDoubleRoot) {
    a.kind = TransientKind::kCritical;
  } else {
    a.kind = TransientKind::kAperiodic;
  }
}

void TimeScales(CircuitAnalysis& a, double tk) {
  const bool one_mode = a.basis == Basis::kDoubleRoot || a.basis == Basis::kComplex;
  for (std::size_t k = 0; k < (one_mode ? 1u : 2u); ++k)
    if (a.roots[k].re != 0) a.time_constants.push_back(1 / std::fabs(a.roots[k].re));
  const bool settles = a.kind == TransientKind::kAperiodic || a.kind == TransientKind::kCritical ||
                       a.kind == TransientKind::kOscillatory;
  if (!settles) return;
  // The slowest mode decides: the smallest |Re p|, the root p1.
  const double duration = 3 / std::fabs(a.roots[0].re);
  a.settling_time = duration;
  if (tk < duration) {
    a.hint = DurationHint::kNotOverByTk;
  } else if (tk > 10 * duration) {
    a.hint = DurationHint::kMuchLonger;
  }
}

// Nothing written yet after "u(t) = " or an opening bracket.
bool AtStart(const std::vector<std::string>& pieces) {
  return pieces.size() == 1 && (pieces[0].back() == ' ' || pieces[0].back() == '(');
}

void AppendTerm(std::vector<std::string>& pieces, double value, const std::string& factor) {
  if (value == 0) return;
  const bool first = AtStart(pieces);
  std::string number = FourDigits(std::fabs(value));
  std::string piece;
  if (first) {
    piece = value < 0 ? "-" : "";
  } else {
    piece = value < 0 ? " - " : " + ";
  }
  piece += factor.empty() ? number : number + std::string(kDot) + factor;
  if (first) {
    pieces.back() += piece;
  } else {
    pieces.push_back(piece);
  }
}

// A bracket around one term is dropped.
void CloseGroup(std::vector<std::string>& group) {
  if (group.size() == 1) {
    group[0].erase(0, 1);
  } else {
    group.back() += ")";
  }
}

std::string Exponential(double p) {
  return "e^(" + FourDigits(p) + std::string(kDot) + "t)";
}

}  // namespace

std::string FourDigits(double value) {
  if (value == 0) return "0";
  // %g takes the exponent form from 1e4 on, after rounding, and below 1e-4.
  char text[32];
  std::snprintf(text, sizeof text, "%#.4g", value);
  // The exponent form by itself: %#g may drop its zeros after a rounding up ("1.e+04").
  if (std::strchr(text, 'e') != nullptr) std::snprintf(text, sizeof text, "%.3e", value);
  std::string result = text;
  if (result.back() == '.') result.pop_back();
  return result;
}

CircuitAnalysis AnalyseCircuit(const TransientState& state) {
  const TransientDataRecord& d = state.TransientData;
  const double a10 = d.a10, a11 = d.a11, a12 = d.a12, a20 = d.a20, a21 = d.a21, a22 = d.a22;
  CircuitAnalysis a;
  a.trace = a11 + a22;
  a.det = a11 * a22 - a12 * a21;
  ClassifyRoots(a);
  TimeScales(a, d.tk);

  if (a.det != 0)
    a.steady_state = SteadyState{(a12 * a20 - a22 * a10) / a.det, (a21 * a10 - a11 * a20) / a.det};

  const double u0 = d.Uc0, i0 = d.iL0;
  const double u1 = a11 * u0 + a12 * i0 + a10;
  const double i1 = a21 * u0 + a22 * i0 + a20;
  const double u2 = a11 * u1 + a12 * i1;
  const double i2 = a21 * u1 + a22 * i1;
  const SteadyState rest = a.steady_state.value_or(SteadyState{});
  a.u_terms = TermsOf(a, u0, u1, u2, rest.u);
  a.i_terms = TermsOf(a, i0, i1, i2, rest.i);

  for (float k = 0; k < ListedRows(state); ++k) {
    const std::size_t row = TransientState::Row(k);
    const double t = state.PointT[row];
    a.deviation_u =
        std::max(a.deviation_u, std::fabs(state.PointU[row] - ClosedFormAt(a, a.u_terms, t)));
    a.deviation_i =
        std::max(a.deviation_i, std::fabs(state.PointI[row] - ClosedFormAt(a, a.i_terms, t)));
    a.largest_u = std::max(a.largest_u, std::fabs(double{state.PointU[row]}));
    a.largest_i = std::max(a.largest_i, std::fabs(double{state.PointI[row]}));
  }
  return a;
}

double ClosedFormAt(const CircuitAnalysis& a, const std::array<double, 3>& c, double t) {
  switch (a.basis) {
    case Basis::kDistinctReal:
      return c[0] + c[1] * std::exp(a.roots[0].re * t) + c[2] * std::exp(a.roots[1].re * t);
    case Basis::kDoubleRoot:
      return c[0] + (c[1] + c[2] * t) * std::exp(a.roots[0].re * t);
    case Basis::kComplex:
      return c[0] + std::exp(a.roots[0].re * t) *
                        (c[1] * std::cos(a.omega * t) + c[2] * std::sin(a.omega * t));
    case Basis::kZeroRoot:
      return c[0] + c[1] * t + c[2] * std::exp(a.trace * t);
    case Basis::kDoubleZero:
      return c[0] + (c[1] + c[2] * t) * t;
  }
  return 0;
}

std::vector<std::string> ClosedFormPieces(const CircuitAnalysis& a, const std::array<double, 3>& c,
                                          char variable) {
  std::vector<std::string> pieces{std::string(1, variable) + "(t) = "};
  const std::string dot(kDot);
  switch (a.basis) {
    case Basis::kDistinctReal:
      AppendTerm(pieces, c[0], "");
      AppendTerm(pieces, c[1], Exponential(a.roots[0].re));
      AppendTerm(pieces, c[2], Exponential(a.roots[1].re));
      break;
    case Basis::kDoubleRoot: {
      AppendTerm(pieces, c[0], "");
      if (c[1] == 0 && c[2] == 0) break;
      // (A1 + A2·t)·e^(p·t) as one group, split inside the brackets if need be.
      std::vector<std::string> group{"("};
      AppendTerm(group, c[1], "");
      AppendTerm(group, c[2], "t");
      CloseGroup(group);
      group.back() += dot + Exponential(a.roots[0].re);
      if (AtStart(pieces)) {
        pieces[0] += group[0];
      } else {
        pieces.push_back(" + " + group[0]);
      }
      pieces.insert(pieces.end(), group.begin() + 1, group.end());
      break;
    }
    case Basis::kComplex: {
      AppendTerm(pieces, c[0], "");
      if (c[1] == 0 && c[2] == 0) break;
      const std::string omega_t = FourDigits(a.omega) + dot + "t)";
      std::vector<std::string> group{"("};
      AppendTerm(group, c[1], "cos(" + omega_t);
      AppendTerm(group, c[2], "sin(" + omega_t);
      CloseGroup(group);
      // Purely imaginary roots: the oscillation neither grows nor decays.
      const std::string head =
          a.roots[0].re == 0 ? group[0] : Exponential(a.roots[0].re) + dot + group[0];
      if (AtStart(pieces)) {
        pieces[0] += head;
      } else {
        pieces.push_back(" + " + head);
      }
      pieces.insert(pieces.end(), group.begin() + 1, group.end());
      break;
    }
    case Basis::kZeroRoot:
      AppendTerm(pieces, c[0], "");
      AppendTerm(pieces, c[1], "t");
      AppendTerm(pieces, c[2], Exponential(a.trace));
      break;
    case Basis::kDoubleZero:
      AppendTerm(pieces, c[0], "");
      AppendTerm(pieces, c[1], "t");
      AppendTerm(pieces, c[2], "t^2");
      break;
  }
  if (pieces.size() == 1 && pieces[0].back() == ' ') pieces[0] += "0";
  return pieces;
}

std::string ClosedFormText(const CircuitAnalysis& a, const std::array<double, 3>& terms,
                           char variable) {
  std::string text;
  for (const std::string& piece : ClosedFormPieces(a, terms, variable)) text += piece;
  return text;
}

}  // namespace transient
