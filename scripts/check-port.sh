#!/usr/bin/env bash
# check-port.sh PORT: silent, with status 0, while nothing listens on the TCP
# port; otherwise one line on the error stream saying what holds it (its
# program and process id, when ss may see them) and how to free it, and
# status 1. run.sh asks it before it starts the development server, which
# could not listen on a port that is taken (a server left running from an
# earlier start, say).
set -euo pipefail
port=$1
holder=$(ss -Htlnp "sport = :$port" | head -n 1)
[ -z "$holder" ] && exit 0

pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$holder")
if [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ]; then
  program=$(tr '\0' '\n' <"/proc/$pid/cmdline" | head -n 1)
  echo "port $port is in use by ${program##*/} (pid $pid): stop it (kill $pid) or choose another port (DREVIN_SERVER_PORT=N ./run.sh)" >&2
else
  # Another user's program: ss names no process then.
  echo "port $port is in use by a program of another user: choose another port (DREVIN_SERVER_PORT=N ./run.sh)" >&2
fi
exit 1
