#include "platform/terminal/terminal_session.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/frontend_text_error.h"

namespace platform {
namespace {

// Signal handlers can reach only static data, so the one terminal session of the process keeps
// here what they need: the terminal's modes and what gives the screen back.
struct SignalState {
  int in = STDIN_FILENO;
  int out = STDOUT_FILENO;
  termios original{};
  termios raw{};
  std::string leave;  // written before a handler may run, never changed afterwards
  std::atomic<bool> full_screen{false};
  std::atomic<bool> terminal_raw{false};
  int wake_read = -1, wake_write = -1;  // the handlers' self-pipe: 'w' resized, 'r' resumed
  int saved_stderr = -1;                // the real stderr while it is kept aside
  int kept_stderr = -1;                 // the file that holds what was written meanwhile
};
SignalState g_state;
std::atomic<bool> g_session_active{false};

// Every signal whose default action ends the process and that can be caught: each gives the
// terminal back first and then ends the process by that default action. (The real-time signals,
// which end it too, are added from SIGRTMIN to SIGRTMAX.)
constexpr int kFatalSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
    SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
    SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

template <typename Action>
void for_each_fatal_signal(Action action) {
  for (int sig : kFatalSignals) action(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) action(sig);
}

void write_fully(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Everything below up to the handlers is async-signal-safe.
void leave_full_screen_now() {
  if (g_state.full_screen.exchange(false))
    write_fully(g_state.out, g_state.leave.data(), g_state.leave.size());
  if (g_state.terminal_raw.exchange(false)) tcsetattr(g_state.in, TCSADRAIN, &g_state.original);
}

void release_stderr_now() {
  if (g_state.saved_stderr < 0) return;
  dup2(g_state.saved_stderr, STDERR_FILENO);
  close(g_state.saved_stderr);
  g_state.saved_stderr = -1;
  if (g_state.kept_stderr >= 0) {
    lseek(g_state.kept_stderr, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t got; (got = ::read(g_state.kept_stderr, buffer, sizeof buffer)) > 0;)
      write_fully(STDERR_FILENO, buffer, static_cast<std::size_t>(got));
    close(g_state.kept_stderr);
    g_state.kept_stderr = -1;
  }
}

void wake(char why) {
  if (g_state.wake_write >= 0) {
    ssize_t ignored = ::write(g_state.wake_write, &why, 1);
    (void)ignored;
  }
}

void on_fatal_signal(int sig) {
  leave_full_screen_now();
  release_stderr_now();
  std::signal(sig, SIG_DFL);
  raise(sig);  // delivered with its default action as soon as this handler returns
}

void on_suspend(int) {
  int saved_errno = errno;
  bool was_full_screen = g_state.full_screen.load();
  leave_full_screen_now();
  std::signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until continued
  sigprocmask(SIG_BLOCK, &set, nullptr);
  struct sigaction action {};
  action.sa_handler = on_suspend;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
  if (tcsetattr(g_state.in, TCSADRAIN, &g_state.raw) == 0) g_state.terminal_raw = true;
  if (was_full_screen) {
    g_state.full_screen = true;  // the front end sends its enter string again on 'r'
    wake('r');
  }
  errno = saved_errno;
}

void on_resize(int) {
  int saved_errno = errno;
  wake('w');
  errno = saved_errno;
}

void on_continue(int) {
  int saved_errno = errno;
  // Stopped from outside (SIGSTOP): the shell that took the terminal meanwhile has set its own
  // modes and may have written over the screen. (After Ctrl+Z the suspension handler does this.)
  // In the background the terminal is not ours to set; `fg` continues the program once more.
  if (g_state.terminal_raw && tcgetpgrp(g_state.in) == getpgrp())
    tcsetattr(g_state.in, TCSADRAIN, &g_state.raw);
  if (g_state.full_screen) wake('r');
  errno = saved_errno;
}

void install(int sig, void (*handler)(int)) {
  // A signal the program was started with ignored (nohup, a shell without job control) stays so.
  struct sigaction previous {};
  if (sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, nullptr);
}

void uninstall(int sig) {
  struct sigaction current {};
  if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
    std::signal(sig, SIG_DFL);
}

void restore_at_exit() {
  if (g_session_active) {
    leave_full_screen_now();
    release_stderr_now();
  }
}

}  // namespace

TerminalSession::TerminalSession() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw FrontendTextError(&FrontendTexts::terminal_not_on_stdio);
  if (g_session_active.exchange(true)) throw FrontendTextError(&FrontendTexts::terminal_in_use);
  if (tcgetattr(STDIN_FILENO, &g_state.original) != 0) {
    g_session_active = false;
    throw FrontendTextError(&FrontendTexts::terminal_modes_unreadable);
  }
  g_state.raw = g_state.original;
  // Raw input, but with the signals of Ctrl+C and Ctrl+Z kept.
  g_state.raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  g_state.raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  g_state.raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  g_state.raw.c_cflag |= CS8;
  g_state.raw.c_cc[VMIN] = 1;
  g_state.raw.c_cc[VTIME] = 0;
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_session_active = false;
    throw FrontendTextError(&FrontendTexts::terminal_no_signal_pipe);
  }
  g_state.wake_read = pipe_fds[0];
  g_state.wake_write = pipe_fds[1];
  static bool at_exit_registered = false;
  if (!at_exit_registered) at_exit_registered = std::atexit(restore_at_exit) == 0;
  for_each_fatal_signal([](int sig) { install(sig, on_fatal_signal); });
  install(SIGTSTP, on_suspend);
  install(SIGWINCH, on_resize);
  install(SIGCONT, on_continue);
  if (tcsetattr(STDIN_FILENO, TCSADRAIN, &g_state.raw) == 0) g_state.terminal_raw = true;
}

TerminalSession::~TerminalSession() {
  restore();
  for_each_fatal_signal(uninstall);
  uninstall(SIGTSTP);
  uninstall(SIGWINCH);
  uninstall(SIGCONT);
  close(g_state.wake_read);
  close(g_state.wake_write);
  g_state.wake_read = g_state.wake_write = -1;
  g_session_active = false;
}

void TerminalSession::enter_full_screen(const std::string& enter, std::string leave) {
  // Block the signals while `leave` changes, so no handler sees it half-written.
  sigset_t all, previous;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previous);
  g_state.leave = std::move(leave);
  if (isatty(STDERR_FILENO) && g_state.saved_stderr < 0) {
    std::fflush(stderr);
    char name[] = "/tmp/terminal-stderr-XXXXXX";
    int kept = mkstemp(name);
    if (kept >= 0) {
      unlink(name);
      g_state.saved_stderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
      g_state.kept_stderr = kept;
      dup2(kept, STDERR_FILENO);
    }
  }
  g_state.full_screen = true;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  write_all(enter);
}

void TerminalSession::restore() {
  sigset_t all, previous;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previous);
  std::fflush(stderr);
  leave_full_screen_now();
  release_stderr_now();
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void TerminalSession::write_all(std::string_view bytes) {
  // A suspension (Ctrl+Z) waits until the bytes are out: in their middle it would leave the rest
  // to land on the shell's screen once the program is resumed, before the full screen is back.
  sigset_t suspend, previous;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigprocmask(SIG_BLOCK, &suspend, &previous);
  write_fully(g_state.out, bytes.data(), bytes.size());
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

TerminalSize TerminalSession::size() const {
  winsize ws{};
  if (ioctl(g_state.out, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
}

std::optional<TerminalSession::Event> TerminalSession::take_event() {
  std::optional<Event> event;
  char why[64];
  for (ssize_t got; (got = ::read(g_state.wake_read, why, sizeof why)) > 0;)
    for (ssize_t i = 0; i < got; ++i)
      if (why[i] == 'r')
        event = Event::kResumed;
      else if (!event)
        event = Event::kResized;
  return event;
}

bool TerminalSession::input_waiting() const {
  pollfd fd{g_state.in, POLLIN, 0};
  return ::poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN);
}

TerminalSession::Event TerminalSession::wait(
    std::optional<std::chrono::steady_clock::time_point> deadline, std::string& input) {
  for (;;) {
    if (auto event = take_event()) return *event;
    timespec timeout{};
    timespec* timeout_pointer = nullptr;
    if (deadline) {
      auto left = *deadline - std::chrono::steady_clock::now();
      if (left < std::chrono::steady_clock::duration::zero()) left = {};
      auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
      timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
      timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
      timeout_pointer = &timeout;
    }
    pollfd fds[2] = {{g_state.in, POLLIN, 0}, {g_state.wake_read, POLLIN, 0}};
    int ready = ppoll(fds, 2, timeout_pointer, nullptr);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw FrontendTextError(&FrontendTexts::terminal_wait_failed);
    }
    if (ready == 0) return Event::kTimeout;
    if (fds[1].revents & POLLIN) continue;  // taken at the top
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[4096];
      ssize_t got = ::read(g_state.in, buffer, sizeof buffer);
      if (got > 0) {
        input.append(buffer, static_cast<std::size_t>(got));
        return Event::kInput;
      }
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      throw FrontendTextError(&FrontendTexts::terminal_gone);
    }
  }
}

}  // namespace platform
