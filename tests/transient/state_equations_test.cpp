// The state equations of textbook circuits, derived from their netlists, against the coefficients
// derived by hand; and the netlist's numbers as SPICE writes them.
#include "transient/state_equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/program_texts.h"
#include "transient/netlist.h"

namespace transient {
namespace {

const NetlistTexts& Texts() {
  return programs::kEnglishTexts.transient_analysis.netlist_file;
}

struct Textbook {
  const char* label;
  std::string netlist;
  double a10, a11, a12, a20, a21, a22;
  double Uc0 = 0, iL0 = 0, tk = 1;
};

void PrintTo(const Textbook& c, std::ostream* os) {
  *os << c.label;
}

class TextbookCircuits : public ::testing::TestWithParam<Textbook> {};

void ExpectClose(double got, double expected, double scale, const char* name) {
  // Relative to the coefficient, or to the size of its equation's coefficients where it is 0.
  EXPECT_LE(std::fabs(got - expected), 1e-12 * (expected != 0 ? std::fabs(expected) : scale))
      << name << " = " << got << ", by hand " << expected;
}

TEST_P(TextbookCircuits, GiveTheCoefficientsDerivedByHand) {
  const Textbook& c = GetParam();
  const Netlist netlist = ReadNetlist(c.netlist, Texts());
  const StateEquations e = DeriveStateEquations(netlist, Texts());
  const double scale1 = std::fabs(c.a10) + std::fabs(c.a11) + std::fabs(c.a12);
  const double scale2 = std::fabs(c.a20) + std::fabs(c.a21) + std::fabs(c.a22);
  ExpectClose(e.a10, c.a10, scale1, "a10");
  ExpectClose(e.a11, c.a11, scale1, "a11");
  ExpectClose(e.a12, c.a12, scale1, "a12");
  ExpectClose(e.a20, c.a20, scale2, "a20");
  ExpectClose(e.a21, c.a21, scale2, "a21");
  ExpectClose(e.a22, c.a22, scale2, "a22");
  EXPECT_EQ(e.Uc0, c.Uc0);
  EXPECT_EQ(e.iL0, c.iL0);
  ASSERT_TRUE(e.tk.has_value());
  EXPECT_EQ(*e.tk, c.tk);
}

// E = 100 V, R = 10 Ohm, L = 0.1 H, C = 1 mF and the like, each circuit with its hand derivation.
constexpr double E = 100, R = 10, L = 0.1, C = 1e-3;
constexpr double J = 2, Rp = 50, Lp = 0.5, Cp = 100e-6;
constexpr double R1 = 100, R2 = 50, R5 = 220, Cb = 10e-6, Lb = 20e-3, Eb = 12;

INSTANTIATE_TEST_SUITE_P(
    Netlists, TextbookCircuits,
    ::testing::Values(
        // iC = iL; L diL/dt = E - R iL - Uc.
        Textbook{"series RLC",
                 "series\nV1 in 0 DC 100\nR1 in a 10\nL1 a b 0.1\nC1 b 0 1m\n"
                 ".tran 1m 1\n",
                 0, 0, 1 / C, E / L, -1 / L, -R / L},
        // C dUc/dt = J - Uc/R - iL; L diL/dt = Uc.
        Textbook{"parallel RLC",
                 "parallel\nI1 0 1 DC 2\nR1 1 0 50\nC1 1 0 100u\nL1 1 0 0.5\n"
                 ".tran 1m 1\n",
                 J / Cp, -1 / (Rp * Cp), -1 / Cp, 0, 1 / Lp, 0},
        // The RC branch and the RL branch each across the source: two separate equations.
        Textbook{"RC and RL in parallel",
                 "rc || rl\nV1 1 0 12\nR1 1 2 100\nC1 2 0 10u\n"
                 "R2 1 3 50\nL1 3 0 20m\n.tran 1m 1\n",
                 Eb / (R1 * Cb), -1 / (R1 * Cb), 0, Eb / Lb, 0, -R2 / Lb},
        // R1 to C, and from C the RL branch: iC = (E - Uc)/R1 - iL; vL = Uc - R2 iL.
        Textbook{"RC feeding RL",
                 "rc then rl\nV1 1 0 12\nR1 1 2 100\nC1 2 0 10u\nR2 2 3 50\n"
                 "L1 3 0 20m\n.tran 1m 1\n",
                 Eb / (R1 * Cb), -1 / (R1 * Cb), -1 / Cb, 0, 1 / Lb, -R2 / Lb},
        // A bridge: R1 from the source to C (node b), R2 to L (node c), R5 across b-c.
        // Node c: vc = (E R5 + Uc R2 - iL R2 R5) / (R2 + R5);
        // iC = (E - Uc)/R1 - (Uc - E + R2 iL)/(R2 + R5).
        Textbook{"bridge",
                 "bridge\nV1 a 0 12\nR1 a b 100\nR2 a c 50\nR5 b c 220\nC1 b 0 10u\n"
                 "L1 c 0 20m\n.tran 1m 1\n",
                 Eb*(1 / R1 + 1 / (R2 + R5)) / Cb, -(1 / R1 + 1 / (R2 + R5)) / Cb,
                 -R2 / ((R2 + R5) * Cb), Eb* R5 / ((R2 + R5) * Lb), R2 / ((R2 + R5) * Lb),
                 -R2* R5 / ((R2 + R5) * Lb)},
        // The series circuit with the inductor written from b to a: its current is the loop's
        // current with the sign turned, and so are a12, a20 and a21.
        Textbook{"inductor against the loop",
                 "reversed\nV1 in 0 DC 100\nR1 in a 10\nL1 b a 0.1\n"
                 "C1 b 0 1m\n.tran 1m 1\n",
                 0, 0, -1 / C, -E / L, 1 / L, -R / L},
        // The capacitor from 0 to b: Uc is -v(b).
        Textbook{"capacitor against the loop",
                 "reversed c\nV1 in 0 DC 100\nR1 in a 10\n"
                 "L1 a b 0.1\nC1 0 b 1m\n.tran 1m 1\n",
                 0, 0, -1 / C, E / L, 1 / L, -R / L},
        // Initial values from IC= and from .ic (Uc = v(b) - v(0)); tk from .tran's TSTOP.
        Textbook{"initial values",
                 "ics\nV1 in 0 DC 100\nR1 in a 10\nL1 a b 0.1 IC=-1.5\n"
                 "C1 b 0 1m\n.ic v(b)=20 v(a)=7\n.tran 1m 250m 0 1m uic\n",
                 0, 0, 1 / C, E / L, -1 / L, -R / L, 20, -1.5, 0.25},
        Textbook{"IC= before .ic",
                 "ics\nV1 in 0 DC 100\nR1 in a 10\nL1 a b 0.1\n"
                 "C1 b 0 1m IC=3\n.ic v(b)=20\n.tran 1m 1\n",
                 0, 0, 1 / C, E / L, -1 / L, -R / L, 3, 0, 1}));

TEST(SpiceValue, ReadsTheSuffixesAndIgnoresUnitLetters) {
  const std::pair<const char*, double> cases[] = {
      {"10", 10},       {"10uF", 10e-6},     {"1.5kOhm", 1.5e3}, {"2MEG", 2e6},     {"2m", 2e-3},
      {"3.3n", 3.3e-9}, {"4p", 4e-12},       {"5f", 5e-15},      {"1G", 1e9},       {"1t", 1e12},
      {"1e3", 1e3},     {"-2.5e-1V", -0.25}, {"+.5", 0.5},       {"1mil", 25.4e-6}, {"7V", 7},
      {"1e", 1},        {"2Ohm", 2},
  };
  for (const auto& [word, value] : cases) {
    const std::optional<double> read = SpiceValue(word);
    ASSERT_TRUE(read.has_value()) << word;
    EXPECT_DOUBLE_EQ(*read, value) << word;
  }
  for (const char* word : {"", "k", "1k5", "1e400", ".", "-", "1.2.3", "1_0", "v(1)"})
    EXPECT_FALSE(SpiceValue(word).has_value()) << word;
}

TEST(NetlistReader, TakesCommentsContinuationsAndAnyCase) {
  const Netlist netlist = ReadNetlist(
      "title\n* a comment\nV1 IN gnd ; the source\n+ dc 5\n\nr1 in A 1K\nc1 a 0 1U\nl1 A gnd\n+ "
      "1m ic = 2\n.TRAN 1u 1m UIC\n.end\nthis line is past the end\n",
      Texts());
  ASSERT_EQ(netlist.elements.size(), 4u);
  EXPECT_EQ(netlist.title, "title");
  EXPECT_EQ(netlist.nodes, (std::vector<std::string>{"0", "in", "a"}));
  EXPECT_EQ(netlist.elements[0].value, 5);
  EXPECT_EQ(netlist.elements[0].line, 3);
  EXPECT_EQ(netlist.elements[3].value, 1e-3);
  EXPECT_EQ(netlist.elements[3].initial, 2);
  EXPECT_EQ(netlist.elements[3].line, 8);
  EXPECT_EQ(netlist.tstop, 1e-3);
}

}  // namespace
}  // namespace transient
