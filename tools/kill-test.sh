#!/usr/bin/env bash
# Kill safety: an autoplay run is killed with SIGKILL, and after each kill the next start must load
# the progress file as it was last written. Half the kills come at random moments (in matches, on
# the end screen and the chest, between matches while the deck is edited); the other half are
# aimed at a save: the script watches for the save's temporary file (<file>.tmp.<pid>) and kills
# the game the moment it appears, between its creation and its rename. After each kill:
#   - the next start sets nothing aside (no prefs.json.bad*) and says of the file none of what the
#     game says of one it cannot use ("cannot be read", "does not parse", "kept it as", "could not
#     be set aside", "is not a JSON object", "that is not an object", "could not use");
#   - it finds the file free ("in use by another copy" would mean the killed copy's lock stayed),
#     and it removes the temporary file a kill left, so that none is left after it;
#   - nothing older than the last flush is lost: the file after the kill holds at least the progress
#     of the copy taken just before it (win count, level then XP, unlocked cards), and no less than
#     before the run.
#   tools/kill-test.sh [KILLS] [SEED]   (defaults: 50 kills, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-50}
seed=${2:-1}
jobs=${JOBS:-$(nproc)}

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target lanebreaker
game=build/release/lanebreaker

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefs="$work/prefs.json"
RANDOM=$seed

# Fails when the progress in $2 is behind the progress in $1 (either may be missing: no progress).
check_not_behind() {
    python3 - "$1" "$2" <<'PY'
import json, sys, os
def load(path):
    if not os.path.exists(path):
        return {"int": {}, "string": {}}
    with open(path) as f:
        return json.load(f)
old, new = load(sys.argv[1]), load(sys.argv[2])
oi, ni = old.get("int", {}), new.get("int", {})
problems = []
if ni.get("WinCount", 0) < oi.get("WinCount", 0):
    problems.append("win count %d < %d" % (ni.get("WinCount", 0), oi.get("WinCount", 0)))
if (ni.get("Player_Level", 0), ni.get("XP", 0)) < (oi.get("Player_Level", 0), oi.get("XP", 0)):
    problems.append("level and XP went back")
for key, value in oi.items():
    if key.endswith("_Unlock") and value == 1 and ni.get(key, 0) != 1:
        problems.append(key + " lost")
if problems:
    print("kill-test: progress lost: " + "; ".join(problems))
    sys.exit(1)
PY
}

# Waits for the temporary file of a save of process $1 and returns at once when it appears
# (a loop of shell built-ins: no process is started while it watches); fails after $2 seconds.
wait_for_save() {
    local temp="$prefs.tmp.$1" deadline=$(( ${EPOCHSECONDS} + $2 )) n=0
    while [[ ! -e "$temp" ]]; do
        if (( ++n % 20000 == 0 )); then
            (( EPOCHSECONDS < deadline )) && kill -0 "$1" 2>/dev/null || return 1
        fi
    done
}

said_unusable="cannot be read|does not parse|kept it as|could not be set aside|is not a JSON object|that is not an object|could not use"
total_matches=0 random_kills=0 aimed_kills=0 in_save=0 missed=0
for ((i = 1; i <= kills; i++)); do
    cp "$prefs" "$work/before.json" 2>/dev/null || rm -f "$work/before.json"
    "$game" --headless --autoplay 1000 --seed $((seed + i)) --prefs "$prefs" >"$work/out.log" 2>"$work/err.log" &
    pid=$!
    if ((i % 2 == 0)); then
        # Aimed: the copy is taken before watching starts, so that nothing delays the kill.
        sleep "$(printf '0.%02d' $((RANDOM % 100)))"
        cp "$prefs" "$work/last.json" 2>/dev/null || rm -f "$work/last.json"
        if wait_for_save "$pid" 30; then
            kill -KILL "$pid" 2>/dev/null || true
            aimed_kills=$((aimed_kills + 1))
        else
            kill -KILL "$pid" 2>/dev/null || true
            missed=$((missed + 1))
        fi
    else
        # Between a twentieth of a second and about three seconds: early frames, matches, end screens.
        sleep "$(printf '0.%02d' $((RANDOM % 100)))"
        sleep $((RANDOM % 3))
        cp "$prefs" "$work/last.json" 2>/dev/null || rm -f "$work/last.json"
        kill -KILL "$pid" 2>/dev/null || true
        random_kills=$((random_kills + 1))
    fi
    wait "$pid" 2>/dev/null || true
    total_matches=$((total_matches + $(grep -c '^match [0-9]*:' "$work/out.log" || true)))
    # A temporary file still there: the kill came while the save was being written.
    if compgen -G "$prefs.tmp.*" >/dev/null; then in_save=$((in_save + 1)); fi

    # The next start: a few frames, reading and writing the store.
    "$game" --headless --frames 5 --prefs "$prefs" >/dev/null 2>"$work/start.log" || {
        cat "$work/start.log"; echo "kill-test: the start after kill $i failed"; exit 1; }
    if ls "$work"/prefs.json.bad* >/dev/null 2>&1 || grep -qiE "$said_unusable" "$work/start.log"; then
        cat "$work/start.log"; echo "kill-test: after kill $i the progress file was set aside"; exit 1
    fi
    if grep -q "in use by another copy" "$work/start.log"; then
        cat "$work/start.log"; echo "kill-test: after kill $i the file was still held by the killed copy"; exit 1
    fi
    if compgen -G "$prefs.tmp*" >/dev/null; then
        ls "$work"; echo "kill-test: after kill $i the next start left a temporary file"; exit 1
    fi
    check_not_behind "$work/before.json" "$prefs" || { echo "(kill $i, against the file before the run)"; exit 1; }
    check_not_behind "$work/last.json" "$prefs" || { echo "(kill $i, against the copy taken before the kill)"; exit 1; }
done
echo "kill-test: $kills kills ($random_kills at random moments, $aimed_kills as a save began, $missed of those" \
    "found no save in time), $in_save of them while a save was being written;" \
    "$total_matches matches finished between them, no file set aside, no progress lost"
