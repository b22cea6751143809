// The keyboard and the function-key events of the console, driven by key scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/headless/headless_frontend.h"
#include "platform/key.h"
#include "programs/signal_synthesis.h"
#include "tests/support/headless_run.h"
#include "tests/support/toolkit_rig.h"
#include "toolkit/console.h"

namespace {

using platform::KeyString;

const KeyString kF1 = platform::function_key(1);
const KeyString kF5 = platform::function_key(5);
const KeyString kF10 = platform::function_key(10);
const KeyString kEsc = platform::ordinary_key(platform::code::kEsc);
const KeyString kUp = platform::extended_key(platform::scan::kUp);
const KeyString kDown = platform::extended_key(platform::scan::kDown);
const KeyString kEnter = platform::ordinary_key(platform::code::kEnter);
// The cast keeps a character above 127 from becoming a negative number where char is signed.
KeyString Key(char ch) {
  return platform::ordinary_key(static_cast<std::uint8_t>(ch));
}

// Keys that were all typed ahead: every poll finds the next one.
class TypeaheadFrontend : public platform::Frontend {
 public:
  explicit TypeaheadFrontend(std::vector<KeyString> keys) : keys_(std::move(keys)) {}
  void present(const platform::Adapter&) override {}
  // Keys are handed out whatever the deadline. Once they are used up, a call without a deadline
  // would wait for ever, so it throws and ends the test; a call with one reports that no key came.
  std::optional<KeyString> next_key(platform::Deadline deadline) override {
    if (next_ < keys_.size()) return keys_[next_++];
    if (!deadline) throw platform::KeysExhausted{};
    return std::nullopt;
  }
  void pace(const platform::Adapter&, int) override { ++paces; }
  void close(const platform::Adapter&, bool) override {}
  // Counts the calls that reach the front end, so a test can tell a skipped pause from a made one.
  int paces = 0;

 private:
  std::vector<KeyString> keys_;
  std::size_t next_ = 0;
};

// A program's key-polling loop: polls until a key is there.
KeyString NextKey(toolkit::Console& console) {
  // An empty string means that no key was there. The loop ends with a key or with an exception
  // from the console, such as KeysExhausted when the script runs out.
  for (;;) {
    KeyString key = console.ReadKey();
    if (!key.empty()) return key;
  }
}

// A handler that reads keys in its own loop until Esc, as help screens do, recording what it saw
// and how deeply handlers were nested.
struct Recorder {
  toolkit::Console* console = nullptr;
  // One list for each call of ReadUntilEsc, in the order the calls began. With nested handlers the
  // outer list comes first although the inner one is finished first.
  std::vector<std::vector<KeyString>> calls;
  int depth = 0;
  int max_depth = 0;

  void ReadUntilEsc() {
    calls.emplace_back();
    // An index is kept, not a reference: NextKey can run another handler that adds a list of its
    // own, and the growing vector may move its elements.
    const std::size_t call = calls.size() - 1;
    for (;;) {
      KeyString key = NextKey(*console);
      // The key is recorded before the test for Esc, so a completed list ends with Esc.
      calls[call].push_back(key);
      if (key == kEsc) return;
    }
  }
  template <typename Body>
  toolkit::Console::Handler Handler(Body body) {
    // The returned handler keeps a copy of the body but only a pointer to this recorder, which
    // must therefore stay in place for as long as the binding can run.
    return [this, body] {
      max_depth = std::max(max_depth, ++depth);
      body();
      --depth;
    };
  }
};

class KeyEventsTest : public ::testing::Test {
 protected:
  // The front end has to exist before the console that is built on it. A second call replaces
  // both, so bindings and unread keys of an earlier script are gone, while the adapter is kept.
  void Script(std::vector<KeyString> keys) {
    frontend.emplace(std::move(keys));
    console.emplace(adapter, *frontend);
    recorder.console = &*console;
  }

  platform::Adapter adapter;
  std::optional<platform::HeadlessFrontend> frontend;
  std::optional<toolkit::Console> console;
  Recorder recorder;
};

TEST_F(KeyEventsTest, OnePollReturnsAtOnceAndTheNextOneWaits) {
  Script({Key('a'), Key('b')});
  EXPECT_EQ(console->ReadKey(), "");
  EXPECT_EQ(frontend->keys_left(), 2u);
  // The first poll does not take a key even though two are scripted, and it does not present the
  // screen.
  EXPECT_EQ(frontend->presents(), 0u);
  EXPECT_EQ(console->ReadKey(), "a");  // blocks after presenting the screen
  EXPECT_EQ(frontend->presents(), 1u);
  // KeyWaiting follows the same rule as ReadKey: the first poll after a key has been taken finds
  // nothing, and the next one waits.
  EXPECT_FALSE(console->KeyWaiting());
  EXPECT_TRUE(console->KeyWaiting());  // waits, and leaves the key there
  EXPECT_TRUE(console->KeyWaiting());
  EXPECT_EQ(console->ReadKey(), "b");
  EXPECT_EQ(console->ReadKey(), "");
  // The poll before this one came back empty, so this one would wait; with no key left in the
  // script it throws.
  EXPECT_THROW(console->ReadKey(), platform::KeysExhausted);
}

TEST_F(KeyEventsTest, BoundKeysAreConsumedOnlyWhileTheirBindingIsOn) {
  const struct {
    bool bind, on;
    std::vector<KeyString> program_sees;
    std::size_t handler_calls;
  } cases[] = {
      {true, true, {Key('a')}, 1},
      {true, false, {kF1, Key('a')}, 0},
      {false, true, {Key('a')}, 0},  // on without a handler: consumed, nothing runs
      {false, false, {kF1, Key('a')}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bind) + std::to_string(c.on));
    // Each row starts with a new console, so neither a binding nor a KeyOn is carried over from
    // the row before.
    Script({kF1, Key('a')});
    int calls = 0;
    if (c.bind) console->BindKey(1, [&] { ++calls; });
    if (c.on) console->KeyOn(1);
    // "a" is the last key of the script and is never bound, so it stops the loop. F1 is in the
    // list only when its event was not on.
    std::vector<KeyString> seen;
    while (seen.empty() || seen.back() != Key('a')) seen.push_back(NextKey(*console));
    EXPECT_EQ(seen, c.program_sees);
    EXPECT_EQ(calls, static_cast<int>(c.handler_calls));
  }
}

TEST_F(KeyEventsTest, FunctionKeysWithoutBindingsArriveAsExtendedKeys) {
  Script({platform::function_key(11), platform::function_key(12), kUp});
  console->KeyOn(11);  // only F1 to F10 have bindings
  EXPECT_EQ(NextKey(*console), platform::function_key(11));
  EXPECT_EQ(NextKey(*console), platform::function_key(12));
  // An extended key is a zero character followed by its scan code. The length is given because a
  // plain literal would end at the zero.
  EXPECT_EQ(NextKey(*console), std::string("\0H", 2));
}

TEST_F(KeyEventsTest, AHandlerThatSwitchesItsKeyOffSeesItAsAKeyAndSwitchesItOnAgain) {
  Script({kF1, kF1, kEsc, kF1, kEsc, Key('x')});
  console->BindKey(1, recorder.Handler([&] {
    console->KeyOff(1);
    recorder.ReadUntilEsc();
    console->KeyOn(1);
  }));
  console->KeyOn(1);
  EXPECT_EQ(NextKey(*console), Key('x'));
  // The first F1 starts the handler, which switches the event off and so reads the second F1 as a
  // key. KeyOn at its end makes the third F1 start a second call, which reads only Esc.
  EXPECT_EQ(recorder.calls, (std::vector<std::vector<KeyString>>{{kF1, kEsc}, {kEsc}}));
  EXPECT_EQ(recorder.max_depth, 1);
}

TEST_F(KeyEventsTest, AHandlerThatOnlySwitchesItsKeyOffLeavesItOff) {
  Script({kF1, kEsc, kF1});
  console->BindKey(1, recorder.Handler([&] {
    console->KeyOff(1);
    recorder.ReadUntilEsc();
  }));
  console->KeyOn(1);
  // Returning from the handler does not switch the event on again after a KeyOff, so the second F1
  // reaches the program as a key.
  EXPECT_EQ(NextKey(*console), kF1);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(KeyEventsTest, APressWhileTheHandlerRunsCallsItOnceMoreAfterItReturns) {
  Script({kF1, kF1, kF1, kEsc, kEsc, Key('y')});
  console->BindKey(1, recorder.Handler([&] {
    console->KeyOn(1);  // held: no effect
    recorder.ReadUntilEsc();
  }));
  console->KeyOn(1);
  // The first F1 starts the handler and the next two arrive while it reads. Each Esc ends one
  // call; if both presses were remembered, a third call would swallow "y".
  EXPECT_EQ(NextKey(*console), Key('y'));
  // Two presses during the first call are consumed and remembered as one.
  EXPECT_EQ(recorder.calls, (std::vector<std::vector<KeyString>>{{kEsc}, {kEsc}}));
  EXPECT_EQ(recorder.max_depth, 1);
}

TEST_F(KeyEventsTest, KeyOffForgetsAPressRememberedDuringTheHandler) {
  Script({kF1, kF1, kEsc, Key('z'), kF1, kEsc, Key('w')});
  console->BindKey(1, recorder.Handler([&] {
    recorder.ReadUntilEsc();
    console->KeyOff(1);
    console->KeyOn(1);  // after KeyOff it takes effect at once
  }));
  console->KeyOn(1);
  // The second F1 is pressed during the handler and would normally cause another call. KeyOff
  // drops it, so "z" reaches the program and not a second ReadUntilEsc.
  EXPECT_EQ(NextKey(*console), Key('z'));
  EXPECT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(NextKey(*console), Key('w'));  // and F1 is on again
  EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST_F(KeyEventsTest, KeyOnAfterKeyOffInsideTheHandlerRearmsItAtOnce) {
  Script({kF1, kF1, kEsc, kEsc, Key('v')});
  console->BindKey(1, recorder.Handler([&] {
    console->KeyOff(1);
    console->KeyOn(1);
    recorder.ReadUntilEsc();
  }));
  console->KeyOn(1);
  EXPECT_EQ(NextKey(*console), Key('v'));
  // The second F1 starts a nested call while the outer one is waiting for its first key. The first
  // Esc ends the inner call and the second Esc the outer one.
  EXPECT_EQ(recorder.calls, (std::vector<std::vector<KeyString>>{{kEsc}, {kEsc}}));
  EXPECT_EQ(recorder.max_depth, 2);
}

TEST_F(KeyEventsTest, OtherKeysEventsRunInsideAHandler) {
  Script({kF1, kF5, kEsc, kEsc, Key('u')});
  int about = 0;
  console->BindKey(1, recorder.Handler([&] {
    console->KeyOff(1);
    recorder.ReadUntilEsc();
    console->KeyOn(1);
  }));
  console->BindKey(5, recorder.Handler([&] {
    ++about;
    recorder.ReadUntilEsc();
  }));
  console->KeyOn(1);
  console->KeyOn(5);
  // Only F1 is off during its own handler, so F5 starts its handler inside it and is not recorded
  // as a key. The first Esc closes the F5 handler, the second the F1 handler.
  EXPECT_EQ(NextKey(*console), Key('u'));
  EXPECT_EQ(about, 1);
  EXPECT_EQ(recorder.max_depth, 2);
  EXPECT_EQ(recorder.calls, (std::vector<std::vector<KeyString>>{{kEsc}, {kEsc}}));
}

TEST_F(KeyEventsTest, WaitKeysIsOneStep) {
  Script({kF10, Key('x'), kF10, Key('q')});
  std::vector<std::size_t> keys_left_at_exit;
  console->BindKey(10, [&] { keys_left_at_exit.push_back(frontend->keys_left()); });
  console->KeyOn(10);
  // F10 neither ends the wait nor counts; its handler runs once the key that ended the wait is
  // taken, before the caller goes on.
  EXPECT_EQ(console->WaitKeys(1), "x");
  // Two keys left, the second F10 and "q", prove that the handler ran after "x" was taken. Run as
  // soon as F10 came, it would have seen three.
  EXPECT_EQ(keys_left_at_exit, std::vector<std::size_t>{2});
  console->Step();
  EXPECT_EQ(console->WaitKeys(1), "q");
  // Step neither repeats the handler nor fetches the second F10. That press is met in the second
  // wait, and its handler runs when "q" has been taken and no key is left.
  EXPECT_EQ(keys_left_at_exit, (std::vector<std::size_t>{2, 0}));
}

TEST_F(KeyEventsTest, WaitKeysCountsPressesAndGivesExtendedKeysTwoCharacters) {
  Script({kUp, Key('x'), kF1});
  // The count is in presses, not characters: Up and "x" are two presses but three characters.
  EXPECT_EQ(console->WaitKeys(2), std::string("\0Hx", 3));
  // A wait for no keys returns at once and takes nothing, so F1 is still there for the next call.
  EXPECT_EQ(console->WaitKeys(0), "");
  EXPECT_EQ(console->WaitKeys(1), kF1);  // not bound: an ordinary key
}

TEST_F(KeyEventsTest, AHandlerCanEndTheProgram) {
  Script({Key('a'), kF10, Key('b')});
  console->BindKey(10, [&] { console->EndProgram(); });
  console->KeyOn(10);
  EXPECT_EQ(NextKey(*console), Key('a'));
  // EndProgram leaves by an exception that passes out of the handler and through ReadKey to the
  // caller, so "b" stays unread.
  EXPECT_THROW(NextKey(*console), platform::ProgramEnded);
  EXPECT_EQ(frontend->keys_left(), 1u);
}

TEST_F(KeyEventsTest, StepServicesEventsWithoutWaiting) {
  Script({});
  // With an empty script a call that waited would throw KeysExhausted, so returning normally shows
  // that Step does not wait.
  console->Step();
  console->Step();
  EXPECT_EQ(frontend->presents(), 0u);
}

TEST(KeyBuffer, KeysBeyondFifteenWaitInTheFrontEndAndAreReadInOrder) {
  std::vector<KeyString> keys;
  for (char ch = 'a'; ch < 'a' + 20; ++ch) keys.push_back(Key(ch));
  // F5 goes in after the 17 letters "a" to "q", so it lies beyond the first fifteen keys and is
  // met only after some of them have been read.
  keys.insert(keys.begin() + 17, kF5);  // a bound key behind a full buffer
  platform::Adapter adapter;
  TypeaheadFrontend frontend(keys);
  toolkit::Console console(adapter, frontend);
  int about = 0;
  console.BindKey(5, [&] { ++about; });
  console.KeyOn(5);
  std::string read;
  // Each poll must give a key here: an empty result would shorten the string and fail the
  // comparison.
  for (int i = 0; i < 15; ++i) read += console.ReadKey();
  EXPECT_EQ(read, "abcdefghijklmno");
  for (int i = 0; i < 5; ++i) read += console.ReadKey();
  EXPECT_EQ(read, "abcdefghijklmnopqrst");
  // F5 ran its handler once and left no character among the letters, and the letters on either
  // side of it kept their order.
  EXPECT_EQ(about, 1);
  EXPECT_EQ(console.ReadKey(), "");
  EXPECT_THROW(console.ReadKey(), platform::KeysExhausted);
}

// A paste arrives all at once, far faster than the program reads it.
TEST(KeyBuffer, APasteIntoTheCalculatorLosesNoKey) {
  std::vector<KeyString> keys(3, kDown);
  keys.push_back(kEnter);
  for (int i = 0; i < 2500; ++i) {
    keys.push_back(Key('1'));
    keys.push_back(Key('+'));
  }
  keys.push_back(kEnter);
  platform::Adapter adapter;
  TypeaheadFrontend frontend(keys);
  // The script ends without leaving the program, so the run stops with KeysExhausted when it waits
  // for another key. The adapter belongs to the test and still holds the last screen for the check
  // below.
  EXPECT_THROW(programs::run_signal_synthesis(adapter, frontend), platform::KeysExhausted);
  EXPECT_EQ(test_support::text_of_cells(adapter, 8, 20, 8), "░░5000░░");
}

TEST(KeyBuffer, PacingIsSkippedWhileKeysAreWaiting) {
  platform::Adapter adapter;
  TypeaheadFrontend frontend({});
  toolkit::Console console(adapter, frontend);
  console.Pace(40);
  EXPECT_EQ(frontend.paces, 1);

  TypeaheadFrontend typed({Key('k')});
  toolkit::Console busy(adapter, typed);
  busy.Pace(40);
  // The second call shows that checking for a waiting key does not use it up: pacing is skipped
  // again, and the key can still be read afterwards.
  busy.Pace(40);
  EXPECT_EQ(typed.paces, 0);
  EXPECT_EQ(busy.ReadKey(), "k");
  busy.Pace(40);
  EXPECT_EQ(typed.paces, 1);
}

TEST(KeyBuffer, WaitKeysTakesKeysTypedAheadFirst) {
  platform::Adapter adapter;
  TypeaheadFrontend frontend({Key('1'), kF1, Key('2'), Key('3')});
  toolkit::Console console(adapter, frontend);
  int help = 0;
  console.BindKey(1, [&] { ++help; });
  console.KeyOn(1);
  // F1 lies between the two digits but is not counted and does not appear in the result. Its
  // handler has run by the time the wait returns, and "3" is left for the next read.
  EXPECT_EQ(console.WaitKeys(2), "12");
  EXPECT_EQ(help, 1);
  EXPECT_EQ(console.ReadKey(), "3");
  EXPECT_EQ(help, 1);
}

// The whole path of a program run: the key script, the graph's wait and the exit routine.
TEST(ConsoleRun, F10DuringTheGraphWaitEndsTheProgramOnceTheWaitIsOver) {
  const auto run = test_support::run_headless(
      [&](platform::Adapter& adapter, platform::Frontend& frontend) {
        toolkit::Console console(adapter, frontend);
        // The handler returns to text mode before it ends the program, so the mode checked after
        // the run shows that it ran to its end.
        console.BindKey(10, [&] {
          console.SetScreenMode(0);
          console.EndProgram();
        });
        console.KeyOn(10);
        console.SetScreenMode(11);
        console.SetColors(1, 8);
        console.DrawLine(35, 240, 637, 240);
        // F10 is only remembered during the wait. "x" completes it, then the handler runs and its
        // exception leaves WaitKeys, so the next statement is not reached and Esc is the key left
        // over.
        console.WaitKeys(1);
        ADD_FAILURE() << "the F10 handler runs before the wait returns";
      },
      "F10 \"x\" Esc");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.keys_left, 1u);  // "x" ended the wait
  EXPECT_EQ(run.adapter->mode(), 0);
}

}  // namespace
