#!/usr/bin/env bash
# Makes sure the Debian packages the game needs to build, test and run are installed.
# As root it installs what is missing with apt-get; otherwise it prints the one line to run and
# stops, so a newcomer never ends up with a half-configured build.
#   (no option)  everything: building, the tests and checks, and running the game
#   --build      only what building the game needs (`make install`): no test frameworks, checkers,
#                X server or fonts
#   --fuzz       everything, and what `make fuzz` needs: clang and its runtime libraries
#                (libFuzzer among them), and jq for its seeds. `make test` and the game never
#                need them.
set -euo pipefail

build=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev nlohmann-json3-dev libexpat1-dev
  libstb-dev librsvg2-dev
)
# The tests and benchmarks, the checks CI runs (formatting, the AppStream data, the manual page),
# and the display the window tests open.
tests=(git libgtest-dev libgmock-dev libbenchmark-dev clang-format appstream groff-base xvfb xauth sox)
# What the game reads when it runs: DejaVu is its face, and the fallback fonts draw the scripts
# DejaVu has no glyphs for (CJK and more), so a player's name shows in any script.
run=(fonts-dejavu-core fonts-noto-cjk fonts-noto-core)

case "${1:-}" in
  "") packages=("${build[@]}" "${tests[@]}" "${run[@]}") ;;
  --build) packages=("${build[@]}") ;;
  --fuzz) packages=("${build[@]}" "${tests[@]}" "${run[@]}" clang libclang-rt-dev jq) ;;
  *)
    echo "install-deps: unknown option $1 (--build or --fuzz)"
    exit 2
    ;;
esac
if [ $# -gt 1 ]; then
  echo "install-deps: one option at most"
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
