/*
 * Starts the tamlet program as a child process and collects its exit code and its two output
 * streams. RunTamlet prepares the environment and argument arrays before it forks, so the child
 * only redirects its descriptors, changes directory and executes. The parent polls both pipes in
 * one loop and hands readable ones to Drain, which clears a stream's open flag at its end. Reading
 * both together matters: a child blocked on a full stderr pipe would never finish its stdout.
 */
#include "tamlet_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace app_testing {

namespace {

// Does a single read, so after poll has reported the descriptor it does not wait for more. A
// result of 0 (end of file) or -1 ends the stream.
void Drain(int fd, std::string* into, bool* open) {
  char buffer[4096];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into->append(buffer, static_cast<size_t>(n));
  } else {
    *open = false;
  }
}

// "NAME=value" names `name`.
bool Names(const char* entry, const std::string& name) {
  // The '=' check keeps longer names apart: for "LANG", "LANG=C" matches but "LANGUAGE=de" has 'U'
  // at index 4. Equal prefixes mean the entry is at least that long, so the index stays within it
  // or on its terminator.
  return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
}

}  // namespace

ProcessResult RunTamlet(const std::vector<std::string>& arguments, const std::string& cwd,
                        const std::vector<std::string>& env, const std::string& input,
                        const std::string& stdoutPath) {
  const std::string binary = std::string(TAMLET_BINARY_DIR) + "/tamlet";
  std::vector<std::string> replaced{"TAMLET"};
  // "LANG=C" gives the name "LANG"; inherited entries of that name are dropped below, so the child
  // does not see the variable twice.
  for (const std::string& e : env) replaced.push_back(e.substr(0, e.find('=')));
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) {
    bool keep = true;
    for (const std::string& name : replaced) keep = keep && !Names(*e, name);
    if (keep) environment.emplace_back(*e);
  }
  environment.insert(environment.end(), env.begin(), env.end());

  // These arrays point into binary, arguments and environment, so the strings must stay unchanged
  // until execve. That is why environment is complete before envp is filled.
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    dup2(in, 0);
    // Both files are opened before chdir, so relative paths count from the caller's directory, not
    // from cwd. Without O_CREAT the output file must already exist.
    dup2(stdoutPath.empty() ? out[1] : open(stdoutPath.c_str(), O_WRONLY), 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    if (chdir(cwd.c_str()) != 0) _exit(127);
    execve(binary.c_str(), argv.data(), envp.data());
    // _exit skips the exit handlers and stdio buffers that fork copied from the test process.
    _exit(127);
  }
  // The parent must give up its write ends, or the pipes would never report end of file.
  close(out[1]);
  close(err[1]);
  ProcessResult result;
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    // poll ignores an entry whose descriptor is -1, so a finished stream no longer wakes the loop.
    // The timeout counts from the latest wakeup, not from the start.
    pollfd fds[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
    if (poll(fds, 2, 60000) <= 0) break;  // a hung child fails the test instead of the run
    if (fds[0].revents) Drain(out[0], &result.out, &outOpen);
    if (fds[1].revents) Drain(err[0], &result.err, &errOpen);
  }
  close(out[0]);
  close(err[0]);
  int status = 0;
  // An open flag here means that the loop was left early. The killed child did not exit normally,
  // so exitCode keeps its -1.
  if (outOpen || errOpen) kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace app_testing
