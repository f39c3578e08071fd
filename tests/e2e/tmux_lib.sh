# Helpers for end-to-end tests in tmux. A test runs as SCRIPT BUILD_DIR
# SOURCE_DIR and sources this file first, which sets $BUILD and $SOURCE (both
# absolute). Every test gets its own tmux server on a private socket and its
# own temporary directory ($TMX_DIR, with $TMX_DRIVE as drive C:), both
# removed when the test ends, however it ends. Every wait is bounded: nothing
# here can hang a test run.

set -u
BUILD=$(cd "$1" && pwd)
SOURCE=$(cd "$2" && pwd)
export LC_ALL=C.UTF-8

# The programs under test, as built.
TAMLET=$BUILD/tamlet
INSTALL=$BUILD/kora-install

TMX_DIR=$(mktemp -d /tmp/tamlet-e2e-XXXXXX) || exit 1
TMX_SOCKET=$TMX_DIR/tmux.sock
TMX_DRIVE=$TMX_DIR/c
mkdir -p "$TMX_DRIVE"
export DOS_DRIVES="C=$TMX_DRIVE"

# The server stays up when its last session is killed: a test that kills one
# session and starts the next would otherwise race the server's exit
# ("server exited unexpectedly"). The cleanup below ends it.
printf 'set -g exit-empty off\n' >"$TMX_DIR/tmux.conf"
tmx() { timeout 30 tmux -S "$TMX_SOCKET" -f "$TMX_DIR/tmux.conf" "$@"; }

tmx_cleanup() {
  tmx kill-server >/dev/null 2>&1
  rm -rf "$TMX_DIR"
}
trap tmx_cleanup EXIT

# The trap cannot run when the script is killed outright (CTest sends SIGKILL
# at the test's TIMEOUT, and the tmux server, a daemon, is not among the
# processes it kills). So a watchdog in a session of its own, no child of
# this script, ends the server and removes the directory once the script is
# gone, or after $TMX_LIFETIME seconds (CTest's TIMEOUT) at the latest.
setsid -f bash -c '
  script=$1 socket=$2 dir=$3 deadline=$((SECONDS + $4))
  while kill -0 "$script" 2>/dev/null && ((SECONDS < deadline)); do sleep 1; done
  timeout 10 tmux -S "$socket" kill-server
  rm -rf "$dir"' tmx_watchdog "$$" "$TMX_SOCKET" "$TMX_DIR" "${TMX_LIFETIME:-180}" \
  </dev/null >/dev/null 2>&1

# tmx_start NAME COLS ROWS COMMAND [VAR=VALUE ...]
# Runs COMMAND (a bash command line) in a new session of COLS x ROWS, with a
# UTF-8 locale, DOS_DRIVES and the given variables. When it ends, the pane
# shows "[exit N]" and stays as it is until the session is killed (tmux's own
# remain-on-exit would scroll it).
tmx_start() {
  local name=$1 cols=$2 rows=$3 command=$4
  shift 4
  tmx new-session -d -s "$name" -x "$cols" -y "$rows" \
    env LANG=C.UTF-8 LC_ALL=C.UTF-8 DOS_DRIVES="$DOS_DRIVES" "$@" \
    bash --norc --noprofile -c "$command"'; echo "[exit $?]"; exec sleep 3600'
}

tmx_keys() { local name=$1; shift; tmx send-keys -t "$name" "$@"; }  # tmux key names
tmx_type() { tmx send-keys -t "$1" -l "$2"; }  # literal text or bytes

# The screen as text (wrapped lines joined), and with colour sequences (-e).
tmx_capture() { tmx capture-pane -p -J -t "$1"; }
tmx_capture_e() { tmx capture-pane -p -e -t "$1"; }

# tmx_wait NAME TEXT [SECONDS]: until TEXT shows; on timeout the screen goes
# to stderr and the answer is 1.
tmx_wait() {
  local name=$1 text=$2 limit=${3:-10} tries
  for ((tries = 0; tries < limit * 10; tries++)); do
    tmx_capture "$name" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  echo "timed out after ${limit}s waiting for: $text" >&2
  tmx_capture "$name" >&2
  return 1
}

# tmx_wait_gone NAME TEXT [SECONDS]: until TEXT no longer shows.
tmx_wait_gone() {
  local name=$1 text=$2 limit=${3:-10} tries
  for ((tries = 0; tries < limit * 10; tries++)); do
    tmx_capture "$name" | grep -qF -- "$text" || return 0
    sleep 0.1
  done
  echo "timed out after ${limit}s waiting for this to go: $text" >&2
  tmx_capture "$name" >&2
  return 1
}

# tmx_exit_code NAME [SECONDS]: waits for the command to end and prints its exit code.
tmx_exit_code() {
  tmx_wait "$1" "[exit " "${2:-10}" || return 1
  tmx_capture "$1" | sed -n 's/.*\[exit \([0-9]*\)\].*/\1/p' | tail -1
}

tmx_kill() { tmx kill-session -t "$1" >/dev/null 2>&1; }

# tmx_fail MESSAGE [NAME]: the message (and the screen of NAME), then exit 1.
tmx_fail() {
  echo "FAIL: $1" >&2
  if [ -n "${2:-}" ]; then tmx_capture "$2" >&2; fi
  exit 1
}

# tmx_expect NAME TEXT [MESSAGE]: the screen must show TEXT now.
tmx_expect() {
  tmx_capture "$1" | grep -qF -- "$2" || tmx_fail "${3:-expected on screen: $2}" "$1"
}

# tmx_require PROGRAM...: each must be built, or the test fails.
tmx_require() {
  local program
  for program; do [ -x "$program" ] || tmx_fail "not built: $program"; done
}

# tmx_find NAME TEXT: "ROW COL" (1-based) of the first place TEXT stands on the screen.
tmx_find() {
  local row=0 line
  while IFS= read -r line; do
    row=$((row + 1))
    if [[ $line == *"$2"* ]]; then
      local before=${line%%"$2"*}
      echo "$row $((${#before} + 1))"
      return 0
    fi
  done < <(tmx_capture "$1")
  return 1
}

# tmx_program_dir LINE...: $prog, the program directory C:\PROG, with a
# TAMLET.INI of these lines, so the menu comes up at once.
tmx_program_dir() {
  prog=$TMX_DRIVE/prog
  mkdir -p "$prog"
  printf '%s\r\n' "$@" >"$prog/TAMLET.INI"
}

# tmx_installed_help: the installed $TAMLET in a program directory ($prog)
# without a help file, whose drives map only that directory: F1 opens the
# shipped help by its host path and Escape closes it; the session "help" is
# left at the main menu.
tmx_installed_help() {
  tmx_program_dir "[OPTIONS]"
  tmx_start help 80 25 "cd '$prog' && '$TAMLET'" 'TAMLET=C:\' DOS_DRIVES="C=$prog"
  tmx_wait help "Create Tamlet File" || tmx_fail "no main menu" help
  tmx_keys help F1
  tmx_wait help "How Tamlet Works" || tmx_fail "F1 did not open the installed help file" help
  tmx_keys help Escape
  tmx_wait_gone help "How Tamlet Works" || tmx_fail "the help window stayed" help
}

# tmx_exit_tamlet NAME: from tamlet's main menu, Exit and the exit question
# answered; tamlet must end with 0.
tmx_exit_tamlet() {
  tmx_keys "$1" x
  tmx_wait "$1" "Are you sure you want to exit Tamlet?" || tmx_fail "no exit question"
  tmx_keys "$1" Enter
  [ "$(tmx_exit_code "$1")" = 0 ] || tmx_fail "exit code" "$1"
}
