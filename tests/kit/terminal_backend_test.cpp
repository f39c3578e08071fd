// The terminal backend on a pseudo-terminal whose other side goes away.
#include "kit/backend/terminal_backend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace kit {
namespace {

// What the child says through its pipe.
constexpr char kOpened = 'o', kNoTerminal = 'n';

struct Child {
  pid_t pid = -1;
  int master = -1;
  int report = -1;  // read end of the child's pipe
};

// A child on the slave side of a new pseudo-terminal of 80 x 25, in a session
// of its own, with the slave as its controlling terminal or (as under su -c
// or setsid) with none. It opens the backend and waits for an event with the
// hang-up signal ignored, so that only the backend's own check can end it.
Child StartWaiting(bool controllingTerminal) {
  Child c;
  int slave = -1;
  winsize ws{};
  ws.ws_col = 80;
  ws.ws_row = 25;
  EXPECT_EQ(openpty(&c.master, &slave, nullptr, nullptr, &ws), 0);
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  c.pid = fork();
  if (c.pid == 0) {
    close(c.master);
    close(pipeFds[0]);
    setsid();
    if (controllingTerminal) ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(slave);
    std::signal(SIGHUP, SIG_IGN);
    setenv("TERM", "xterm", 1);
    auto backend = TerminalBackend::Open(false);
    const char said = backend ? kOpened : kNoTerminal;
    [[maybe_unused]] const ssize_t n = write(pipeFds[1], &said, 1);
    if (backend) backend->WaitEvent();
    _exit(3);  // an event out of a terminal that is gone
  }
  close(slave);
  close(pipeFds[1]);
  c.report = pipeFds[0];
  return c;
}

// The child's wait status, or -1 when it still runs after `seconds`.
int WaitFor(pid_t pid, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(20000);
  }
  return -1;
}

TEST(TerminalBackend, ATerminalThatGoesAwayEndsTheProgramAsAHangUp) {
  for (bool controlling : {true, false}) {
    SCOPED_TRACE(controlling ? "with a controlling terminal" : "standard input and output only");
    Child c = StartWaiting(controlling);
    ASSERT_GT(c.pid, 0);
    char said = 0;
    pollfd p{c.report, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    ASSERT_EQ(read(c.report, &said, 1), 1);
    EXPECT_EQ(said, kOpened);
    // Drain what it drew, then close the terminal under it.
    fcntl(c.master, F_SETFL, O_NONBLOCK);
    char drain[4096];
    while (read(c.master, drain, sizeof drain) > 0) {
    }
    close(c.master);
    const int status = WaitFor(c.pid, 5);
    if (status == -1) kill(c.pid, SIGKILL), waitpid(c.pid, nullptr, 0);
    ASSERT_NE(status, -1) << "still running after the terminal went away";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    close(c.report);
  }
}

}  // namespace
}  // namespace kit
