#!/usr/bin/env bash
# Installs what is missing, builds, writes the stand-in assets into run/ and
# starts the client there, against a local development server on loopback when
# build/drevin-local-server has been built.
#
# The development server keeps its key and certificate in
# run/local-server.key.pem (readable by you only) and writes its pin into
# run/local-server.pin, so a server restarted by hand keeps its pin and a
# client in play logs in again by itself. By hand, in two terminals:
#   build/drevin-local-server --pin-file run/local-server.pin
#   cd run && DREVIN_SERVER_HOST=127.0.0.1 DREVIN_SERVER_PIN=$(cat local-server.pin) ../build/drevin-client
# Delete run/local-server.key.pem for a new key (and pin).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh
workdir="$root/run"
mkdir -p "$workdir"
build/drevin-assets "$workdir"
cd "$workdir"

if [ -x "$root/build/drevin-local-server" ] && [ -z "${DREVIN_SERVER_PIN:-}" ]; then
  pin_file="$workdir/local-server.pin"
  rm -f "$pin_file"
  "$root/build/drevin-local-server" --port "${DREVIN_SERVER_PORT:-48181}" --pin-file "$pin_file" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do
    [ -s "$pin_file" ] && break
    sleep 0.05
  done
  if [ -s "$pin_file" ]; then
    export DREVIN_SERVER_HOST=127.0.0.1
    DREVIN_SERVER_PIN=$(cat "$pin_file")
    export DREVIN_SERVER_PIN
    echo "run.sh: development server on 127.0.0.1:${DREVIN_SERVER_PORT:-48181}, key in $workdir/local-server.key.pem"
  else
    echo "run.sh: the local server gave no key pin; starting the client without it" >&2
  fi
fi
"$root/build/drevin-client"
