#!/usr/bin/env bash
# Makes sure the Debian packages the game needs to build, test and run are installed.
# As root it installs what is missing with apt-get; otherwise it prints the one line to run and
# stops, so a newcomer never ends up with a half-configured build.
#   --fuzz   also what `make fuzz` needs: clang and its runtime libraries (libFuzzer among them),
#            and jq for its seeds. `make test` and the game never need them.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libexpat1-dev libstb-dev clang-format
  fonts-dejavu-core xvfb xauth
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev jq)
elif [ $# -gt 0 ]; then
  echo "install-deps: unknown option $1 (only --fuzz)"
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "install-deps: missing packages. Run this once, then try again:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
