#!/usr/bin/env bash
# Installs what is missing, builds what playing needs (the client, the
# stand-in asset writer and the development server; ./test.sh builds the
# rest), writes the stand-in assets into run/ and starts the client there,
# against the development server on loopback, which it starts first.
#
# The development server keeps its key and certificate in
# run/local-server.key.pem (readable by you only) and writes its pin into
# run/local-server.pin, so a server restarted by hand keeps its pin and a
# client in play logs in again by itself (within its reconnect loop, about
# 25 s). By hand, in two terminals from here, on the port this script uses
# (48181, or DREVIN_SERVER_PORT); the server reads the world map of run/,
# the folder of its pin file, wherever it is started:
#   build/drevin-local-server --port 48181 --pin-file run/local-server.pin
#   cd run && DREVIN_SERVER_HOST=127.0.0.1 DREVIN_SERVER_PORT=48181 DREVIN_SERVER_PIN=$(cat local-server.pin) ../build/drevin-client
# Delete run/local-server.key.pem for a new key (and pin), and
# run/local-server.characters to forget the characters created. With
# DREVIN_SERVER_PIN set, no server is started and the client goes where the
# environment points it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh drevin-client drevin-assets drevin-local-server
workdir="$root/run"
mkdir -p "$workdir"
build/drevin-assets "$workdir"
cd "$workdir"

if [ -z "${DREVIN_SERVER_PIN:-}" ]; then
  port="${DREVIN_SERVER_PORT:-48181}"
  if ! taken=$("$root/scripts/check-port.sh" "$port" 2>&1); then
    echo "run.sh: $taken" >&2
    exit 1
  fi
  pin_file="$workdir/local-server.pin"
  rm -f "$pin_file"
  "$root/build/drevin-local-server" --port "$port" --pin-file "$pin_file" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  # It writes its pin once it listens; it may also end at once, saying why.
  for _ in $(seq 1 200); do
    if [ -s "$pin_file" ] || ! kill -0 "$server_pid" 2>/dev/null; then break; fi
    sleep 0.05
  done
  if [ ! -s "$pin_file" ]; then
    echo "run.sh: the development server did not start (its lines above say why)" >&2
    exit 1
  fi
  export DREVIN_SERVER_HOST=127.0.0.1
  DREVIN_SERVER_PIN=$(cat "$pin_file")
  export DREVIN_SERVER_PIN
  echo "run.sh: development server on 127.0.0.1:$port (pid $server_pid), key in $workdir/local-server.key.pem; it ends with the client"
  echo "run.sh: to stop it: kill $server_pid; to start it again, within about 25 s so that the client in play logs in again by itself, from $root:"
  echo "run.sh:   build/drevin-local-server --port $port --pin-file run/local-server.pin   (it reads the world map of run/ again; Ctrl+C stops that one)"
fi
"$root/build/drevin-client"
