#!/usr/bin/env bash
# Idle CPU: how much of one core the game uses when left alone on its preparation screen. It
# runs in a private Xvfb display (which has no real vsync), from a progress file whose first
# lesson is done, and the process's user and system time is read over SECONDS once it has
# settled. Its window settings go to a scratch folder, never to the user's.
#   tools/idle-cpu.sh GAME [SECONDS] [GAME OPTIONS...]    (default: 20 s)
#   e.g. tools/idle-cpu.sh build/release/lanebreaker 20 --renderer software
set -euo pipefail
game=${1:?usage: tools/idle-cpu.sh GAME [SECONDS] [GAME OPTIONS...]}
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
command -v Xvfb >/dev/null || { echo "idle-cpu: Xvfb is missing (apt-get install xvfb)"; exit 1; }

work=$(mktemp -d)
game_pid=
x_pid=
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null; fi
    if [ -n "$x_pid" ]; then kill "$x_pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
printf '{"int": {"TutoDragAndDrop": 1, "XP": 35}}\n' >"$work/prefs.json"

display=":$((100 + $$ % 400))"
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
sleep 1
DISPLAY=$display XDG_CONFIG_HOME="$work/config" "$game" --prefs "$work/prefs.json" "$@" &
game_pid=$!
sleep 4

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v a="$after" -v b="$before" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "idle CPU: %.1f %% of one core over %d s\n", 100 * (a - b) / hz / s, s }'
