// The terminal's sound through ALSA, run for real: ALSA_CONFIG_PATH points at a configuration
// whose default device is ALSA's file plugin, which writes what is played to a file, so F4 on the
// graph in a terminal under tmux arrives sample for sample as the batch run writes it. A default
// device that does not open leaves the terminal's "no sound" box, and ALSA's complaints never reach
// the screen.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/example_keys.h"
#include "tests/support/pcm_samples.h"
#include "tests/support/run_binary.h"
#include "tests/support/tmux_session.h"

namespace {

using namespace std::chrono_literals;
using test_support::read_file;
using test_support::scratch_path;
using test_support::shell_quoted;

bool alsa_available() {
  void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (library != nullptr) dlclose(library);
  return library != nullptr;
}

class TerminalSound : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::tmux_available()) GTEST_SKIP() << "tmux is not installed";
    if (!alsa_available()) GTEST_SKIP() << "libasound.so.2 is not installed";
  }

  // The program in a terminal with `default_device` as ALSA's whole configuration, started on the
  // example spectrum; its pid goes to pid_, what it writes to stderr to errors_.
  std::string Command(const std::string& default_device) {
    std::ofstream(config_) << "pcm.!default " << default_device << "\n";
    return "ulimit -c 0; ALSA_CONFIG_PATH=" + shell_quoted(config_) + " sh -c " +
           shell_quoted("echo $$ >" + pid_ + "; exec " + SIGNAL_SYNTHESIS_BINARY +
                        " --frontend=terminal --no-animation --load=" +
                        test_support::SpectrumExamplePath() + " 2>" + errors_) +
           "; echo EXIT=$?; sleep 60";
  }

  // Whether the program has loaded libasound.
  bool AlsaLoaded() {
    return read_file("/proc/" + read_file(pid_).substr(0, read_file(pid_).find('\n')) + "/maps")
               .find("libasound") != std::string::npos;
  }

  const std::string config_ = scratch_path("asound.conf");
  const std::string played_ = scratch_path("played.raw");
  const std::string pid_ = scratch_path("program.pid");
  const std::string errors_ = scratch_path("errors.txt");
  static constexpr const char* kGraph = "X°";  // the axis label, under the graph
};

TEST_F(TerminalSound, F4PlaysTheSamplesTheBatchRunWritesThroughTheDefaultDevice) {
  const std::string wav = scratch_path("batch.wav");
  const auto batch = test_support::run_binary(
      SIGNAL_SYNTHESIS_BINARY,
      {"--spectrum=" + test_support::SpectrumExamplePath(), "--sound=" + wav});
  ASSERT_EQ(batch.status, 0) << batch.err;
  const std::vector<std::int16_t> expected = test_support::pcm_samples(read_file(wav), 44);
  ASSERT_EQ(expected.size(), 88200u);

  test_support::TmuxSession session(Command("{ type file slave.pcm { type null } file " +
                                            shell_quoted(played_) + " format raw }"),
                                    80, 25);
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.send("Down Down Enter");
  ASSERT_TRUE(session.wait_for(kGraph)) << session.screen();
  EXPECT_FALSE(AlsaLoaded()) << "libasound is loaded before the first sound";
  session.send("F4");
  // The null device takes the samples as fast as they come; the file plugin writes them out a
  // period at a time and the rest when the device closes, with the program.
  const auto give_up = std::chrono::steady_clock::now() + 10s;
  while (read_file(played_).size() < expected.size() && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(AlsaLoaded());
  EXPECT_EQ(session.screen().find("нет звука"), std::string::npos) << session.screen();
  session.send("Space");
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.send("F10");
  ASSERT_TRUE(session.wait_for("EXIT=0")) << session.screen();

  EXPECT_EQ(test_support::pcm_samples(read_file(played_), 0), expected);
  EXPECT_EQ(read_file(errors_), "");
}

TEST_F(TerminalSound, ADefaultDeviceThatDoesNotOpenLeavesTheNoSoundBox) {
  // No sound card 99: the device does not open, and the program says where sound is.
  test_support::TmuxSession session(Command("{ type hw card 99 }"), 80, 25);
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.send("Down Down Enter");
  ASSERT_TRUE(session.wait_for(kGraph)) << session.screen();
  session.send("F4");
  ASSERT_TRUE(session.wait_for("В этом терминале нет звука.")) << session.screen();
  session.send("Escape");
  ASSERT_TRUE(session.wait_for("нет звука", false)) << session.screen();
  session.send("Space");
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.send("F10");
  ASSERT_TRUE(session.wait_for("EXIT=0")) << session.screen();
  EXPECT_EQ(read_file(errors_), "");
}

}  // namespace
