/* Runs a command once and prints its wall time in nanoseconds and its peak
 * resident memory in KB: "NS KB". Standard input is /dev/null; standard
 * output goes to FILE with -o (created fresh, as a shell redirection would,
 * and inside the timed part), else to /dev/null. Exits with the command's
 * exit code.
 *
 * Usage: walltime [-o FILE] COMMAND [ARGUMENT...]
 */
#define _GNU_SOURCE  /* wait4, clock_gettime under any -std */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  int first = 1;
  const char* output = "/dev/null";
  if (argc > 2 && strcmp(argv[1], "-o") == 0) {
    output = argv[2];
    first = 3;
  }
  if (first >= argc) {
    fprintf(stderr, "usage: walltime [-o FILE] COMMAND [ARGUMENT...]\n");
    return 2;
  }
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = fork();
  if (pid < 0) {
    perror("walltime: fork");
    return 2;
  }
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) {
      perror("walltime: redirection");
      _exit(127);
    }
    execvp(argv[first], argv + first);
    perror("walltime: exec");
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) < 0) {
    perror("walltime: wait");
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  long long ns = (long long)(end.tv_sec - start.tv_sec) * 1000000000LL + (end.tv_nsec - start.tv_nsec);
  printf("%lld %ld\n", ns, usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
