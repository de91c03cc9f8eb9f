#!/usr/bin/env bash
# The frame table of docs/performance.md: each main screen held for a few seconds in a real
# window, measured with --frame-stats, at one window size and with the renderer SDL picks (set
# SDL_RENDER_DRIVER=software for the software one). Needs a display; on a machine without one:
#   xvfb-run -a -s '-screen 0 1200x2000x24' tools/frame-stats.sh build/release/lanebreaker 1080x1920
# Prints one Markdown row per screen: median, 95th percentile and maximum work time in ms, and the
# frames over 16.7 ms of those counted. A still screen is presented once and then not drawn again,
# so its frames cost next to nothing: what a screen costs shows where it moves.
#
# With --offscreen the same runs are drawn offscreen instead (no display needed): the software
# renderer, a fixed 1/60 s a frame and every frame drawn, so the rows are the drawing cost of the
# very same frames on any machine, free of the window's timing:
#   tools/frame-stats.sh --offscreen build/release/lanebreaker 1080x1920
set -euo pipefail
cd "$(dirname "$0")/.."

offscreen=()
if [ "${1:-}" = --offscreen ]; then
    shift
    offscreen=(--screenshot /dev/null)
fi
game=${1:?usage: tools/frame-stats.sh GAME WxH [SCREEN...]}
size=${2:?usage: tools/frame-stats.sh GAME WxH [SCREEN...]}
shift 2
width=${size%x*}
# The taps below are pixels of a 540 x 960 window.
scale() { echo $(($1 * width / 540)); }
tap() { echo "--tap $1:$(scale "$2"),$(scale "$3")"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, the run's options, the frame the count starts on. The counted frames are all on the
# named screen (the first second of it skipped: it loads, rasterises and animates in).
screens=(
    "COMBAT|--frames 600|120"
    "UPGRADE|$(tap 10 75 910) --frames 600|120"
    "LEAGUE|$(tap 10 460 910) --frames 600|120"
    "card popup|$(tap 10 75 910) $(tap 70 80 410) --frames 600|150"
    "match-making|$(tap 10 270 616) --frames 230|60"
    "busy battle|--scene battle-demo $(tap 10 270 616) --frames 1000|500"
    "end screen|--scene win-demo $(tap 10 270 616) --frames 1100|800"
    "chest|--scene win-demo $(tap 10 270 616) $(tap 800 270 865) --frames 1100|860"
)

for entry in "${screens[@]}"; do
    IFS='|' read -r name options from <<<"$entry"
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
    cp docs/loop-prefs.json "$work/prefs.json"
    # shellcheck disable=SC2086 # the options are words
    line=$("$game" --prefs "$work/prefs.json" --seed 7 --size "$size" $options --frame-stats-from "$from" "${offscreen[@]}" 2>/dev/null |
        grep '^frame stats:')
    # "frame stats: N frames, work time median A ms, 95th percentile B ms, max C ms; D missed 16.7 ms"
    read -r frames median p95 max missed < <(echo "$line" |
        sed -E 's/.* ([0-9]+) frames, .*median ([0-9.]+) ms, 95th percentile ([0-9.]+) ms, max ([0-9.]+) ms; ([0-9]+) missed.*/\1 \2 \3 \4 \5/')
    echo "| $name | $median | $p95 | $max | $missed / $frames |"
done
