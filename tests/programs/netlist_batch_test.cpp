// --netlist from outside: the circuit file it prints is the circuit the program computes, row for
// row; the JSON names the equations it derived; without --format it starts as --load does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/json_value.h"
#include "tests/support/run_binary.h"

namespace {

using test_support::read_file;
using test_support::run_binary;
using test_support::scratch_path;

const std::string kExamples = std::string(PROJECT_SOURCE_DIR) + "/examples/";
const std::vector<std::string> kNetlists = {"series_rlc.cir", "parallel_rlc.cir",
                                            "rc_rl_network.cir"};

std::string Output(const std::vector<std::string>& args) {
  const auto run = run_binary(TRANSIENT_ANALYSIS_BINARY, args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.out;
}

TEST(NetlistBatch, ItsCircuitFileGivesTheRowsOfTheNetlist) {
  for (const std::string& name : kNetlists) {
    SCOPED_TRACE(name);
    const std::string netlist = "--netlist=" + kExamples + name;
    const std::string circuit = scratch_path("circuit.txt");
    std::ofstream(circuit) << Output({netlist, "--format=circuit", "--lang=en"});
    EXPECT_EQ(Output({netlist, "--format=csv"}), Output({"--circuit=" + circuit}));
  }
  // The series circuit is the example circuit file's own.
  EXPECT_EQ(Output({"--netlist=" + kExamples + "series_rlc.cir", "--format=csv"}),
            Output({"--circuit=" + kExamples + "circuit.txt"}));
}

TEST(NetlistBatch, TheCircuitFileShowsTheEquationsAndSaysWhatWasRounded) {
  const std::string series =
      Output({"--netlist=" + kExamples + "series_rlc.cir", "--format=circuit", "--lang=en"});
  EXPECT_NE(series.find("#  ───── =  1000        + -10          *Uc + -100         *iL\n"),
            std::string::npos)
      << series;
  EXPECT_EQ(series.find("Rounded"), std::string::npos) << series;
  const std::string network =
      Output({"--netlist=" + kExamples + "rc_rl_network.cir", "--format=circuit", "--lang=en"});
  EXPECT_NE(network.find("# Rounded to what the input field holds (12 characters); in full:\n"
                         "#   a10 = 22000.000000000004\n"),
            std::string::npos)
      << network;
  EXPECT_NE(network.find("\na10 = 22000\n"), std::string::npos);
  EXPECT_NE(network.find("\nUc0 = 2\n"), std::string::npos);
}

TEST(NetlistBatch, JsonCarriesTheEquationsInFullBesideTheRows) {
  const auto json = test_support::parse_json(
      Output({"--netlist=" + kExamples + "parallel_rlc.cir", "--format=json"}));
  ASSERT_TRUE(json.has("equations"));
  const auto& equations = json["equations"];
  EXPECT_EQ(equations["capacitor"].string(), "C1");
  EXPECT_EQ(equations["inductor"].string(), "L1");
  EXPECT_EQ(equations["tk"].number(), 0.05);
  EXPECT_NEAR(equations["a10"].number(), 20000, 1e-9);
  EXPECT_NEAR(equations["a11"].number(), -200, 1e-9);
  EXPECT_NEAR(equations["a12"].number(), -10000, 1e-9);
  EXPECT_EQ(equations["a20"].number(), 0);
  EXPECT_NEAR(equations["a21"].number(), 2, 1e-12);
  EXPECT_EQ(equations["a22"].number(), 0);
  EXPECT_EQ(equations["Uc0"].number(), 0);
  EXPECT_EQ(equations["iL0"].number(), 0);
  EXPECT_TRUE(json.has("rows"));
  EXPECT_TRUE(json.has("analysis"));
  // A circuit file's JSON has no equations to give.
  EXPECT_FALSE(
      test_support::parse_json(Output({"--circuit=" + kExamples + "circuit.txt", "--format=json"}))
          .has("equations"));
}

// The keys that type the values of a circuit file into the input screen from the main menu, each
// as the file writes it ("NAME = VALUE"), without accepting them.
std::string TypingKeys(const std::string& circuit_file) {
  std::string keys = "Enter";
  std::istringstream lines(circuit_file);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#' && line.find(" = ") != std::string::npos)
      keys += " \"" + line.substr(line.find(" = ") + 3) + "\" Enter";
  return keys;
}

// The final screen of a headless run (its dump, cursor and attributes included).
std::string Screen(const std::string& start, const std::string& keys) {
  const std::string dump = scratch_path("screen.json");
  Output({start, "--frontend=headless", "--keys=" + keys, "--dump=" + dump, "--lang=en"});
  return read_file(dump);
}

// Without --format the program starts on the input screen with the netlist's values in the cells,
// waiting in the check dialog, exactly as after typing them; accepted, the results are those of
// its circuit file.
TEST(NetlistStart, WithoutFormatShowsTheEquationsInTheInputScreenAsIfTyped) {
  for (const std::string& name : kNetlists) {
    SCOPED_TRACE(name);
    const std::string netlist = "--netlist=" + kExamples + name;
    const std::string text = Output({netlist, "--format=circuit"});
    const std::string circuit = scratch_path("circuit.txt");
    std::ofstream(circuit) << text;
    // Tab does nothing in the dialog: the screen is the one the start leaves.
    EXPECT_EQ(Screen(netlist, "Tab"), Screen("--lang=en", TypingKeys(text) + " Tab"));
    EXPECT_EQ(Screen(netlist, "Enter Down Enter"), Screen("--load=" + circuit, "Down Enter"));
    // "Enter all again" types afresh into empty cells.
    EXPECT_EQ(Screen(netlist, "Down Down Enter"), Screen("--lang=en", "Enter"));
  }
  const auto run =
      run_binary(TRANSIENT_ANALYSIS_BINARY, {"--netlist=" + kExamples + "series_rlc.cir",
                                             "--load=" + kExamples + "circuit.txt", "--lang=en"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "transient_analysis: --load and --netlist both name a file to start with: give one\n");
}

}  // namespace
