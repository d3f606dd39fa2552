#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the local run need
# (run.sh's port check asks ss of iproute2), only when one of them is
# missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsfml-dev libopenal-dev libx11-dev libxdamage-dev libpng-dev libfreetype-dev
  libboost-dev libboost-system-dev libssl-dev openssl
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth x11-utils
  fonts-dejavu-core
  iproute2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
