#!/usr/bin/env bash
# Soak: the autoplay bot plays many whole matches in the sanitizer build (address, leak and
# undefined-behaviour checks), from a fresh progress file. Any sanitizer report, a leak, a bot
# that got stuck or a crash fails the run.
#   tools/soak.sh [MATCHES] [SEED]      (defaults: 200 matches, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
matches=${1:-200}
seed=${2:-1}
jobs=${JOBS:-$(nproc)}

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target lanebreaker

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "soak: $matches matches, seed $seed, sanitizer build"
start=$(date +%s)
rc=0
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    build/asan/lanebreaker --headless --autoplay "$matches" --seed "$seed" --prefs "$work/prefs.json" \
    >"$work/out.log" 2>"$work/err.log" || rc=$?
tail -n 20 "$work/out.log"
if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$work/err.log"; then
    grep -E -A30 "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$work/err.log" | head -60
    echo "soak: FAILED: the sanitizers reported a fault"
    exit 1
fi
if [ "$rc" -ne 0 ]; then
    tail -n 30 "$work/err.log"
    echo "soak: FAILED: the run ended with exit code $rc"
    exit 1
fi
played=$(grep -c '^match [0-9]*:' "$work/out.log" || true)
if [ "$played" -ne "$matches" ]; then
    echo "soak: FAILED: $played matches played of $matches"
    exit 1
fi
echo "soak: $played matches in $(( $(date +%s) - start )) s, 0 sanitizer reports, 0 leaks"
