#!/usr/bin/env bash
# Without a controlling terminal (setsid, su -c) the programs use standard
# input and output; and a terminal that goes away while they wait ends them
# at once, as a hang-up does, instead of leaving them spinning on its end of
# file. Under setsid no hang-up signal reaches them: only the end of file
# tells. Started as another user they end too. An installer whose terminal
# closes while it copies leaves the installed file whole and no half-written
# copy behind.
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

# A terminal closed while the installer copies: the file installed before
# stays as it was, and the half-written copy is not left behind.
disk=$TMX_DIR/disk
mkdir -p "$disk" "$TMX_DRIVE/SHARE"
truncate -s 16G "$disk/BIG.DAT"  # sparse: seconds to copy, no room taken here
echo "installed before" >"$TMX_DRIVE/SHARE/BIG.DAT"
tmx_start copying 80 25 "cd '$disk' && '$INSTALL'" DOS_DRIVES="C=$TMX_DRIVE;A=$disk"
tmx_wait copying "Enter the source drive and path" || tmx_fail "no install dialog" copying
tmx_keys copying Enter
tmx_wait copying "C:\\SHARE" || tmx_fail "no destination" copying
tmx_keys copying Enter
tmx_keys copying Enter
for ((tries = 0; tries < 100; tries++)); do
  compgen -G "$TMX_DRIVE/SHARE/.tamlet-*" >/dev/null && break
  sleep 0.05
done
compgen -G "$TMX_DRIVE/SHARE/.tamlet-*" >/dev/null || tmx_fail "the copy did not start" copying
pid=$(pgrep -n -f "^$INSTALL\$") || tmx_fail "the installer is not running" copying
tmx_kill copying
for ((tries = 0; tries < 30; tries++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; tmx_fail "the installer still copies after its terminal went away"; }
[ "$(cat "$TMX_DRIVE/SHARE/BIG.DAT")" = "installed before" ] || tmx_fail "the installed file was lost"
compgen -G "$TMX_DRIVE/SHARE/.tamlet-*" >/dev/null && tmx_fail "a half-written copy was left behind"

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
