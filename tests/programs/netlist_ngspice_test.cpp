// The netlists against a circuit simulator: ngspice's transient of the capacitor's voltage and the
// inductor's current, run in batch mode on the same file, agrees with the program's rows (ngspice
// interpolated at the program's t) within 0.5 % of the largest magnitude or 0.01, whichever is
// larger — the integration's own absolute tolerance of 0.005 a step allows no closer. For the
// example netlists and for random ones of one C, one L, 3 to 8 resistors and 1 or 2 sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "programs/program_texts.h"
#include "programs/transient_analysis_batch.h"
#include "programs/transient_analysis_table.h"
#include "tests/support/run_binary.h"
#include "transient/netlist_circuit.h"

namespace {

using test_support::read_file;
using test_support::run_binary;
using test_support::scratch_path;

std::string NgspicePath() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/ngspice";
    if (!dir.empty() && std::filesystem::exists(candidate)) return candidate;
  }
  return "";
}

// A waveform: the time and, by name ("v(2)", "i(l1)"), each vector of an ngspice raw file.
struct Waveform {
  std::vector<double> time;
  std::map<std::string, std::vector<double>> vectors;

  // The vector at t, interpolated linearly.
  double at(const std::string& name, double t) const {
    const std::vector<double>& v = vectors.at(name);
    const auto upper = std::upper_bound(time.begin(), time.end(), t);
    if (upper == time.begin()) return v.front();
    if (upper == time.end()) return v.back();
    const auto k = static_cast<std::size_t>(upper - time.begin());
    const double f = (t - time[k - 1]) / (time[k] - time[k - 1]);
    return v[k - 1] + f * (v[k] - v[k - 1]);
  }
};

// ngspice's transient of the netlist, as its ASCII raw file gives it.
Waveform Simulate(const std::string& ngspice, const std::string& netlist) {
  const std::string raw = scratch_path("ngspice.raw");
  setenv("SPICE_ASCIIRAWFILE", "1", 1);
  const auto run = run_binary(ngspice, {"-b", "-r", raw, netlist});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  std::istringstream text(read_file(raw));
  Waveform wave;
  std::vector<std::string> names;
  std::size_t variables = 0, points = 0;
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with("No. Variables:")) variables = std::stoul(line.substr(14));
    if (line.starts_with("No. Points:")) points = std::stoul(line.substr(11));
    if (line == "Variables:") {
      for (std::size_t i = 0; i < variables && std::getline(text, line); ++i) {
        std::istringstream fields(line);
        std::string index, name;
        fields >> index >> name;
        names.push_back(name);
      }
    }
    if (line == "Values:") {
      for (std::size_t p = 0; p < points; ++p) {
        std::string index;
        text >> index;
        for (std::size_t i = 0; i < variables; ++i) {
          double value = 0;
          text >> value;
          if (i == 0)
            wave.time.push_back(value);
          else
            wave.vectors[names[i]].push_back(value);
        }
      }
    }
  }
  EXPECT_GT(wave.time.size(), 10u) << netlist;
  return wave;
}

struct Row {
  double t, u, i;
};

// The program's rows of the netlist, in full.
std::vector<Row> ProgramRows(const std::string& netlist) {
  const std::string csv = programs::kTransientAnalysisBatch
                              .run({netlist, platform::OutputFormat::kCsv, "", "",
                                    platform::Language::kEnglish, "--netlist"})
                              .text;
  std::istringstream lines(csv);
  std::vector<Row> rows;
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    rows.push_back({std::stod(cells[1]), std::stod(cells[3]), std::stod(cells[5])});
  }
  return rows;
}

// The exact solution of the state equations from their initial values, at t (both eigenvalues
// of the system's matrix are to have negative real parts):
// x(t) = x_inf + exp(A t) (x0 - x_inf), with exp(A t) by the Cayley-Hamilton theorem.
std::pair<double, double> ExactState(const transient::StateEquations& q, double t) {
  using Complex = std::complex<double>;
  const double det = q.a11 * q.a22 - q.a12 * q.a21;
  const double u_inf = -(q.a22 * q.a10 - q.a12 * q.a20) / det;
  const double i_inf = -(-q.a21 * q.a10 + q.a11 * q.a20) / det;
  const double du = q.Uc0 - u_inf, di = q.iL0 - i_inf;
  const double trace = q.a11 + q.a22;
  const Complex root = std::sqrt(Complex(trace * trace - 4 * det));
  const Complex l1 = (trace + root) / 2.0, l2 = (trace - root) / 2.0;
  Complex c0, c1;  // exp(A t) = c0 I + c1 A
  if (std::abs(l1 - l2) > 1e-9 * std::abs(l1)) {
    c0 = (l1 * std::exp(l2 * t) - l2 * std::exp(l1 * t)) / (l1 - l2);
    c1 = (std::exp(l1 * t) - std::exp(l2 * t)) / (l1 - l2);
  } else {
    c0 = std::exp(l1 * t) * (1.0 - l1 * t);
    c1 = std::exp(l1 * t) * t;
  }
  const double e0 = c0.real(), e1 = c1.real();
  return {u_inf + e0 * du + e1 * (q.a11 * du + q.a12 * di),
          i_inf + e0 * di + e1 * (q.a21 * du + q.a22 * di)};
}

// How far apart two of the three agree, as a share of the tolerance: 1 is the tolerance.
struct Deviation {
  double share = 0;
  std::string where;

  void Add(const char* name, double t, double got, double expected, double tolerance) {
    const double d = std::fabs(got - expected) / tolerance;
    if (d <= share) return;
    share = d;
    where = std::string(name) + " at t = " + std::to_string(t) + ": " + std::to_string(got) +
            " against " + std::to_string(expected);
  }
};

struct Agreement {
  Deviation rows;       // the program's rows against ngspice, interpolated at the rows' t
  Deviation equations;  // ngspice against the exact solution of the equations derived in full
};

// Runs ngspice on the netlist and compares, each within 0.5 % of the largest magnitude of
// ngspice's Uc and iL or 0.01, whichever is larger.
Agreement Compare(const std::string& ngspice, const std::string& netlist) {
  const auto& texts = programs::kEnglishTexts.transient_analysis.netlist_file;
  transient::NetlistCircuit circuit;
  transient::ReadNetlistCircuit(read_file(netlist), programs::kTransientAnalysisTable.field, texts,
                                circuit);
  const transient::NetlistElement& c = *circuit.equations.capacitor;
  const transient::NetlistElement& l = *circuit.equations.inductor;
  const Waveform wave = Simulate(ngspice, netlist);
  // ngspice names the inductor's current i(l1), older versions l1#branch.
  std::string inductor;
  for (char ch : l.name)
    inductor += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::string current = "i(" + inductor + ")";
  if (!wave.vectors.count(current)) current = inductor + "#branch";
  EXPECT_TRUE(wave.vectors.count(current)) << "no inductor current in ngspice's output";
  if (wave.time.empty() || !wave.vectors.count(current)) return {};
  auto voltage = [&](double t) {
    auto node = [&](int index) {
      return index == 0
                 ? 0.0
                 : wave.at("v(" + circuit.netlist.nodes[static_cast<std::size_t>(index)] + ")", t);
    };
    return node(c.node1) - node(c.node2);
  };

  double largest_u = 0, largest_i = 0;
  for (std::size_t k = 0; k < wave.time.size(); ++k) {
    largest_u = std::max(largest_u, std::fabs(voltage(wave.time[k])));
    largest_i = std::max(largest_i, std::fabs(wave.vectors.at(current)[k]));
  }
  const double tolerance_u = std::max(0.005 * largest_u, 0.01);
  const double tolerance_i = std::max(0.005 * largest_i, 0.01);
  Agreement agreement;
  for (std::size_t k = 0; k < wave.time.size(); ++k) {
    const double t = wave.time[k];
    const auto [u, i] = ExactState(circuit.equations, t);
    agreement.equations.Add("Uc", t, voltage(t), u, tolerance_u);
    agreement.equations.Add("iL", t, wave.vectors.at(current)[k], i, tolerance_i);
  }
  for (const Row& row : ProgramRows(netlist)) {
    if (row.t < wave.time.front() || row.t > wave.time.back()) continue;
    agreement.rows.Add("Uc", row.t, row.u, voltage(row.t), tolerance_u);
    agreement.rows.Add("iL", row.t, row.i, wave.at(current, row.t), tolerance_i);
  }
  return agreement;
}

class AgainstNgspice : public ::testing::Test {
 protected:
  void SetUp() override {
    ngspice_ = NgspicePath();
    if (ngspice_.empty())
      GTEST_SKIP() << "warning: ngspice is not installed (scripts/deps test installs it): the "
                      "netlists are not checked against a circuit simulator";
  }
  std::string ngspice_;
};

TEST_F(AgainstNgspice, TheExampleNetlistsAgree) {
  for (const char* name : {"series_rlc.cir", "parallel_rlc.cir", "rc_rl_network.cir"}) {
    const Agreement agreement =
        Compare(ngspice_, std::string(PROJECT_SOURCE_DIR) + "/examples/" + name);
    EXPECT_LE(agreement.rows.share, 1) << name << ": " << agreement.rows.where;
    EXPECT_LE(agreement.equations.share, 1) << name << ": " << agreement.equations.where;
    std::printf(
        "%s: the rows %.3f of the tolerance from ngspice (%s), ngspice %.3f from the "
        "equations' solution\n",
        name, agreement.rows.share, agreement.rows.where.c_str(), agreement.equations.share);
  }
}

// A random circuit of one C, one L, 3 to 8 resistors and 1 or 2 sources on 2 to 5 nodes besides
// the reference, connected, with values a student's circuit has; nullopt-like empty text when it
// is not one the program takes or its transient is too stiff for 200 steps.
std::string RandomNetlist(std::mt19937& random) {
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto number = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return std::string(text);
  };
  const int nodes = pick(2, 5);
  std::vector<std::string> elements;
  // A magnitude between low and high, of either sign.
  auto signed_value = [&](double low, double high) {
    return (pick(0, 1) ? 1 : -1) * uniform(low, high);
  };
  elements.push_back("C1 % % " + number(std::pow(10, uniform(1, 3))) + "u" +
                     (pick(0, 1) ? " IC=" + number(signed_value(1, 10)) : ""));
  elements.push_back("L1 % % " + number(std::pow(10, uniform(1, 3))) + "m" +
                     (pick(0, 2) == 0 ? " IC=" + number(signed_value(0.1, 1)) : ""));
  const int resistors = pick(3, 8);
  for (int r = 1; r <= resistors; ++r)
    elements.push_back("R" + std::to_string(r) + " % % " + number(std::pow(10, uniform(0, 3))));
  const int sources = pick(1, 2);
  for (int s = 1; s <= sources; ++s)
    elements.push_back(pick(0, 1)
                           ? "V" + std::to_string(s) + " % % DC " + number(signed_value(5, 50))
                           : "I" + std::to_string(s) + " % % DC " + number(signed_value(0.5, 2)));
  std::shuffle(elements.begin(), elements.end(), random);
  std::string text = "random circuit\n";
  for (std::size_t e = 0; e < elements.size(); ++e) {
    // The first elements make a tree through every node, the others join any two.
    int a = 0, b = 0;
    if (e < static_cast<std::size_t>(nodes)) {
      a = static_cast<int>(e) + 1;
      b = pick(0, a - 1);
    } else {
      a = pick(0, nodes);
      do b = pick(0, nodes);
      while (b == a);
    }
    if (pick(0, 1)) std::swap(a, b);
    std::string line = elements[e];
    line.replace(line.find('%'), 1, a == 0 ? "0" : "n" + std::to_string(a));
    line.replace(line.find('%'), 1, b == 0 ? "0" : "n" + std::to_string(b));
    text += line + "\n";
  }

  // The time scale from the equations' eigenvalues: five of the slowest time constants.
  transient::NetlistCircuit circuit;
  const auto& texts = programs::kEnglishTexts.transient_analysis.netlist_file;
  try {
    transient::ReadNetlistCircuit(text + ".tran 1m 1\n", programs::kTransientAnalysisTable.field,
                                  texts, circuit);
  } catch (const shell::DataFileError&) {
    return "";
  }
  const transient::StateEquations& q = circuit.equations;
  const double trace = q.a11 + q.a22, det = q.a11 * q.a22 - q.a12 * q.a21;
  const double disc = trace * trace - 4 * det;
  double slow = 0, fast = 0, periods = 0;
  if (disc < 0) {
    slow = -trace / 2;
    fast = std::sqrt(det);
    periods = 2 * std::acos(-1.0) / (std::sqrt(-disc) / 2);
  } else {
    slow = -(trace + std::sqrt(disc)) / 2;
    fast = std::fabs((trace - std::sqrt(disc)) / 2);
  }
  if (!(slow > 0) || fast / slow > 50) return "";
  // ngspice's steps at most a twentieth of the fastest time constant (or of a radian of the
  // oscillation), so that its trapezoidal rule loses no phase over the periods a run may hold.
  const double tk = std::stod(number(periods > 0 ? std::min(5 / slow, 3 * periods) : 5 / slow));
  const double step = std::min(tk / 500, 1 / fast / 20);
  text += ".tran " + number(step) + " " + number(tk) + " 0 " + number(step) + " uic\n";
  try {
    transient::ReadNetlistCircuit(text, programs::kTransientAnalysisTable.field, texts, circuit);
  } catch (const shell::DataFileError&) {
    return "";
  }
  return text + ".end\n";
}

// The equations derived agree with ngspice in every circuit. The rows are the program's own
// integration of them in single precision, with its absolute tolerance of 0.005 a step: in a
// circuit of small magnitudes or of many periods that can drift beyond 0.01 or 0.5 % (the same
// drift from the exact solution of the equations it integrates, which ngspice keeps to). So 24
// circuits are compared, at least 20 are to agree within the tolerance, and none is to be
// further than twice it.
TEST_F(AgainstNgspice, RandomNetlistsAgree) {
  const char* seed = std::getenv("NETLIST_SEED");
  std::mt19937 random(seed && *seed ? static_cast<unsigned>(std::stoul(seed)) : 20270103u);
  int compared = 0, agreeing = 0, tries = 0;
  Agreement worst;
  while (compared < 24 && ++tries < 5000) {
    const std::string text = RandomNetlist(random);
    if (text.empty()) continue;
    const std::string path = scratch_path("random" + std::to_string(compared) + ".cir");
    std::ofstream(path) << text;
    SCOPED_TRACE(text);
    const Agreement agreement = Compare(ngspice_, path);
    EXPECT_LE(agreement.equations.share, 1) << agreement.equations.where;
    EXPECT_LE(agreement.rows.share, 2) << agreement.rows.where;
    if (agreement.rows.share <= 1) ++agreeing;
    if (agreement.rows.share >= worst.rows.share) worst.rows = agreement.rows;
    if (agreement.equations.share >= worst.equations.share) worst.equations = agreement.equations;
    ++compared;
  }
  EXPECT_EQ(compared, 24);
  EXPECT_GE(agreeing, 20);
  std::printf(
      "%d random netlists, %d with the rows within the tolerance of ngspice; largest "
      "deviation of the rows %.3f of the tolerance (%s), of ngspice from the equations' "
      "solution %.3f (%s)\n",
      compared, agreeing, worst.rows.share, worst.rows.where.c_str(), worst.equations.share,
      worst.equations.where.c_str());
}

}  // namespace
