// The batch run's "analysis" against an independent computation: the roots as eigenvalues of the
// matrix (the quadratic formula in extended precision), the steady state by elimination with
// pivoting, and the solution at every listed t from the exponential of the augmented matrix
// [[A, b], [0, 0]] by scaling and squaring. The closed form must be the solution, so the
// deviation it reports is the table's own distance from the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <fstream>
#include <string>

#include "programs/transient_analysis_batch.h"
#include "tests/support/json_value.h"
#include "tests/support/run_binary.h"

namespace {

using Wide = long double;
using Matrix3 = std::array<std::array<Wide, 3>, 3>;

struct Circuit {
  const char* name;
  double tk, a10, a11, a12, a20, a21, a22, Uc0, iL0;
  const char* kind;
};

Matrix3 Multiply(const Matrix3& x, const Matrix3& y) {
  Matrix3 z{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) z[r][c] += x[r][k] * y[k][c];
  return z;
}

// e^(M·t) by a Taylor series of M·t / 2^s, squared s times.
Matrix3 Exponential(const Matrix3& m, Wide t) {
  Wide norm = 0;
  for (const auto& row : m)
    for (Wide v : row) norm = std::max(norm, std::fabs(v * t));
  int squarings = 0;
  while (norm > 0.25L) {
    norm /= 2;
    ++squarings;
  }
  Matrix3 scaled{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) scaled[r][c] = std::ldexp(m[r][c] * t, -squarings);
  Matrix3 sum{}, term{};
  for (int k = 0; k < 3; ++k) sum[k][k] = term[k][k] = 1;
  for (int n = 1; n <= 30; ++n) {
    term = Multiply(term, scaled);
    for (auto& row : term)
      for (Wide& v : row) v /= n;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) sum[r][c] += term[r][c];
  }
  for (int k = 0; k < squarings; ++k) sum = Multiply(sum, sum);
  return sum;
}

// A·x = −b by Gaussian elimination with partial pivoting; false when A is singular.
bool Solve(Wide a11, Wide a12, Wide a21, Wide a22, Wide b1, Wide b2, Wide& x1, Wide& x2) {
  if (std::fabs(a21) > std::fabs(a11)) {
    std::swap(a11, a21);
    std::swap(a12, a22);
    std::swap(b1, b2);
  }
  if (a11 == 0) return false;
  const Wide factor = a21 / a11;
  const Wide pivot = a22 - factor * a12;
  if (pivot == 0) return false;
  x2 = (-b2 + factor * b1) / pivot;
  x1 = (-b1 - a12 * x2) / a11;
  return true;
}

bool IsNull(const test_support::JsonValue& value) {
  return std::holds_alternative<std::nullptr_t>(value.value);
}

void ExpectRelative(double actual, Wide expected, const std::string& what) {
  EXPECT_LE(std::fabs(actual - expected), 1e-9L * std::max<Wide>(1, std::fabs(expected)))
      << what << ": " << actual << " vs " << static_cast<double>(expected);
}

class AnalysisJson : public testing::TestWithParam<Circuit> {};

TEST_P(AnalysisJson, AgreesWithAnIndependentComputation) {
  const Circuit& c = GetParam();
  const std::string path = test_support::scratch_path(std::string(c.name) + ".txt");
  std::ofstream(path) << "tk " << c.tk << "\na10 " << c.a10 << "\na11 " << c.a11 << "\na12 "
                      << c.a12 << "\na20 " << c.a20 << "\na21 " << c.a21 << "\na22 " << c.a22
                      << "\nUc0 " << c.Uc0 << "\niL0 " << c.iL0 << "\n";
  const test_support::JsonValue json = test_support::parse_json(
      programs::kTransientAnalysisBatch.run({path, platform::OutputFormat::kJson, ""}).text);
  const test_support::JsonValue& a = json["analysis"];

  // The data as the program holds it: every value a float.
  const Wide a10 = static_cast<float>(c.a10), a11 = static_cast<float>(c.a11),
             a12 = static_cast<float>(c.a12), a20 = static_cast<float>(c.a20),
             a21 = static_cast<float>(c.a21), a22 = static_cast<float>(c.a22);
  const Wide trace = a11 + a22, det = a11 * a22 - a12 * a21;
  ExpectRelative(a["trace"].number(), trace, "trace");
  ExpectRelative(a["det"].number(), det, "det");
  EXPECT_EQ(a["kind"].string(), c.kind);

  // The eigenvalues, as a set.
  const std::complex<Wide> root_of_discriminant =
      std::sqrt(std::complex<Wide>(trace * trace - 4 * det));
  std::array<std::complex<Wide>, 2> eigen = {(trace + root_of_discriminant) / 2.0L,
                                             (trace - root_of_discriminant) / 2.0L};
  std::array<std::complex<double>, 2> roots;
  for (std::size_t k = 0; k < 2; ++k)
    roots[k] = {a["roots"][k]["re"].number(), a["roots"][k]["im"].number()};
  if (std::abs(roots[0] - std::complex<double>(eigen[0])) >
      std::abs(roots[0] - std::complex<double>(eigen[1])))
    std::swap(eigen[0], eigen[1]);
  const Wide scale = std::max<Wide>({1, std::abs(eigen[0]), std::abs(eigen[1])});
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_LE(std::fabs(roots[k].real() - eigen[k].real()), 1e-9L * scale) << "root " << k;
    EXPECT_LE(std::fabs(roots[k].imag() - eigen[k].imag()), 1e-9L * scale) << "root " << k;
  }

  // Time constants and the practical duration from the eigenvalues.
  // A complex pair or a double root is one mode.
  const bool one_mode = eigen[0].imag() != 0 || eigen[0] == eigen[1];
  std::vector<Wide> constants;
  for (std::size_t k = 0; k < (one_mode ? 1u : 2u); ++k)
    if (eigen[k].real() != 0) constants.push_back(1 / std::fabs(eigen[k].real()));
  std::sort(constants.begin(), constants.end());
  std::vector<double> reported;
  for (const auto& v : a["time_constants"].array()) reported.push_back(v.number());
  std::sort(reported.begin(), reported.end());
  ASSERT_EQ(reported.size(), constants.size());
  for (std::size_t k = 0; k < constants.size(); ++k)
    ExpectRelative(reported[k], constants[k], "time constant");
  const bool settles = eigen[0].real() < 0 && eigen[1].real() < 0;
  if (settles) {
    ExpectRelative(a["settling_time"].number(),
                   3 / std::min(std::fabs(eigen[0].real()), std::fabs(eigen[1].real())),
                   "settling time");
  } else {
    EXPECT_TRUE(IsNull(a["settling_time"])) << "settling time";
  }

  Wide u_rest = 0, i_rest = 0;
  if (Solve(a11, a12, a21, a22, a10, a20, u_rest, i_rest)) {
    ExpectRelative(a["steady_state"]["u"].number(), u_rest, "u(inf)");
    ExpectRelative(a["steady_state"]["i"].number(), i_rest, "i(inf)");
  } else {
    EXPECT_TRUE(IsNull(a["steady_state"])) << "steady state of a singular matrix";
  }

  // The table against the solution: the reported deviation is the largest distance.
  const Matrix3 m = {{{a11, a12, a10}, {a21, a22, a20}, {0, 0, 0}}};
  const Wide x0[3] = {static_cast<float>(c.Uc0), static_cast<float>(c.iL0), 1};
  Wide deviation_u = 0, deviation_i = 0, largest = 1;
  const auto& rows = json["rows"].array();
  ASSERT_FALSE(rows.empty());
  // The rows' numbers are the shortest decimals of floats: they read back as the same floats.
  const auto value = [](const test_support::JsonValue& number) {
    return Wide{static_cast<float>(number.number())};
  };
  for (const auto& row : rows) {
    const Matrix3 e = Exponential(m, value(row["t"]));
    const Wide u = e[0][0] * x0[0] + e[0][1] * x0[1] + e[0][2] * x0[2];
    const Wide i = e[1][0] * x0[0] + e[1][1] * x0[1] + e[1][2] * x0[2];
    deviation_u = std::max(deviation_u, std::fabs(value(row["u"]) - u));
    deviation_i = std::max(deviation_i, std::fabs(value(row["i"]) - i));
    largest = std::max({largest, std::fabs(u), std::fabs(i)});
  }
  EXPECT_LE(std::fabs(a["deviation"]["u"].number() - deviation_u), 1e-9L * largest);
  EXPECT_LE(std::fabs(a["deviation"]["i"].number() - deviation_i), 1e-9L * largest);
}

// Each kind; the root cases that need care: a double root, a zero root, two zero roots, purely
// imaginary ones, a growing one, equations that do not couple.
INSTANTIATE_TEST_SUITE_P(
    Circuits, AnalysisJson,
    testing::Values(
        Circuit{"aperiodic", 5, 6, -3, -2, 0, 1, 0, 0, 0, "aperiodic"},
        Circuit{"aperiodic_rc_rl", 0.02, 1000, -1000, 0, 500, 0, -250, 2, -1, "aperiodic"},
        Circuit{"uncoupled", 4, 2, -1, 0, -3, 0, -0.5, 1, 1, "aperiodic"},
        Circuit{"critical", 6, 0, 0, 1, 2, -1, -2, 1, 0, "critical"},
        Circuit{"critical_uncoupled", 3, 1, -2, 0, 0, 0, -2, 0, 1, "critical"},
        Circuit{"oscillatory", 10, 0, 0, 4, 10, -1, -0.5, 0, 0, "oscillatory"},
        Circuit{"oscillatory_rlc", 0.01, 0, 0, 100000, 1000, -100, -200, 5, 0.1, "oscillatory"},
        Circuit{"growing", 1, 0, 1, 0, 0, 0, -2, 1, 1, "growing"},
        Circuit{"growing_oscillation", 2, 0, 0.2, 3, 0, -3, 0.2, 1, 0, "growing"},
        Circuit{"zero_root", 3, 1, 0, 0, 2, 0, -1, 0, 0, "not settling"},
        Circuit{"zero_root_coupled", 3, 1, -1, 1, -1, 1, -1, 0.5, 0, "not settling"},
        Circuit{"double_zero", 2, 1, 0, 1, 0.5, 0, 0, 0, 0, "not settling"},
        Circuit{"purely_imaginary", 7, 0, 0, 1, 0, -4, 0, 1, 0, "not settling"}),
    [](const testing::TestParamInfo<Circuit>& info) { return std::string(info.param.name); });

// The examples give one circuit of each kind, as their names say.
TEST(AnalysisJson, EachExampleIsOfItsKind) {
  for (const std::string kind : {"aperiodic", "critical", "oscillatory"}) {
    const std::string path = std::string(PROJECT_SOURCE_DIR) + "/examples/circuit_" + kind + ".txt";
    const auto json = test_support::parse_json(
        programs::kTransientAnalysisBatch.run({path, platform::OutputFormat::kJson, ""}).text);
    EXPECT_EQ(json["analysis"]["kind"].string(), kind);
    EXPECT_EQ(json["out_of_range"].string(), "no");
  }
}

}  // namespace
