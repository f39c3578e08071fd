#!/usr/bin/env bash
# Without a controlling terminal (setsid, su -c) the programs use standard
# input and output; and a terminal that goes away while they wait ends them
# at once, as a hang-up does, instead of leaving them spinning on its end of
# file. Under setsid no hang-up signal reaches them: only the end of file
# tells. Started as another user they end too.
# Arguments: BUILD_DIR SOURCE_DIR.
source "$2/tests/e2e/tmux_lib.sh"

tmx_require "$TAMLET" "$INSTALL"
tmx_program_dir "INIVersion=1.00" "[OPTIONS]"

# gone NAME PROCESS: closes the terminal of NAME; PROCESS must end within 3 s.
gone() {
  local pid
  pid=$(pgrep -n -f "^$2\$") || tmx_fail "$2 is not running" "$1"
  tmx_kill "$1"
  for ((tries = 0; tries < 30; tries++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    [ "$(ps -o stat= -p "$pid")" = Z ] && return 0
    sleep 0.1
  done
  ps -o pid,stat,time,cmd -p "$pid" >&2
  kill -KILL "$pid" 2>/dev/null
  tmx_fail "$2 still runs after its terminal went away"
}

tmx_start menu 80 25 "setsid -w '$TAMLET'" 'TAMLET=C:\PROG'
tmx_wait menu "Create Tamlet File" || tmx_fail "no menu without a controlling terminal" menu
gone menu "$TAMLET"

tmx_start install 80 25 "setsid -w '$INSTALL'"
tmx_wait install "Enter the source drive and path" || tmx_fail "no installer without a controlling terminal" install
gone install "$INSTALL"

# As another user, when this machine has one who may run the build.
if command -v runuser >/dev/null && [ "$(id -u)" = 0 ] &&
   runuser -u nobody -- test -x "$TAMLET" 2>/dev/null; then
  chmod 0711 "$TMX_DIR"
  chmod 0777 "$TMX_DRIVE" "$prog"
  chmod 0666 "$prog/TAMLET.INI"
  tmx_start other 80 25 "cd '$TMX_DRIVE' && runuser -u nobody -- env DOS_DRIVES='$DOS_DRIVES' 'TAMLET=C:\PROG' '$TAMLET'"
  tmx_wait other "Create Tamlet File" || tmx_fail "no menu as another user" other
  gone other "$TAMLET"
fi
echo "terminal gone: ok"
