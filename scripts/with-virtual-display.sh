#!/usr/bin/env bash
# Runs a command under a virtual X server of its own (one 1920 x 1080 screen
# of 24 bits, never reset, no TCP), and ends the server with it:
#   scripts/with-virtual-display.sh build/test_windows --gtest_filter='HeldRowProcess.*'
# The server picks a free display number itself (-displayfd) and names it
# once it takes connections, so runs started at the same moment never meet
# on one display. xvfb-run -a guesses a free number from the lock files
# instead: runs that start together guess alike, all but one are refused
# ("Server is already active for display"), and after its tenth refused
# guess xvfb-run runs the command on a display that is not its own.
# The command's exit status is the script's.
set -euo pipefail
if [ "$#" -eq 0 ]; then
  echo "usage: with-virtual-display.sh COMMAND [ARGUMENT ...]" >&2
  exit 2
fi
folder=$(mktemp -d -t virtual-display.XXXXXX)
server=
end_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap end_server EXIT
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$folder/display" >"$folder/server.log" 2>&1 &
server=$!
# The server writes its number and a line break once it listens; a server
# that ends first closes the pipe, and the read ends with nothing.
number=
read -r -t 30 number <"$folder/display" || true
if [ -z "$number" ]; then
  echo "with-virtual-display.sh: the virtual X server did not start:" >&2
  cat "$folder/server.log" >&2
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
