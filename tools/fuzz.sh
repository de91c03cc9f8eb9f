#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang's libFuzzer with the address and undefined-behaviour
# sanitizers) into build/fuzz, makes their seed corpora from the shipped assets, docs/ and what
# short runs of the game write (progress files and replays), and runs each target for a bounded
# time. Fails when any target finds a crash, a hang, a leak or a sanitizer report; what it found
# is kept in build/fuzz/findings/<target>/ with the target's log.
#   FUZZ_SECONDS=60   run time of each target
#   FUZZ_TARGETS="prefs svg"   only these targets (names without fuzz_)
#   JOBS=3            build jobs, and targets run side by side
# The corpora grow in build/fuzz/corpus/<target>/ from one run to the next.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-3}
out=build/fuzz

# What the build needs, clang and libFuzzer with it, installed as for the game.
tools/install-deps.sh --fuzz

cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "$jobs"

mapfile -t all < <(cd fuzz && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||')
read -r -a targets <<<"${FUZZ_TARGETS:-${all[*]}}"

# Seed corpora, made afresh from what is in the tree.
seeds=$out/seeds
rm -rf "$seeds"
for t in "${targets[@]}"; do mkdir -p "$seeds/$t"; done
seed() { # seed <target> <file>...
    [ -d "$seeds/$1" ] || return 0
    local t=$1
    shift
    for f in "$@"; do cp "$f" "$seeds/$t/$(basename "$(dirname "$f")")_$(basename "$f")"; done
}
seed asset_json assets/*/*.json
seed svg assets/Sprites/*.svg packaging/linux/*.svg
seed game_card assets/Cards/*.json
seed game_ai_profile assets/AIProfiles/*.json
seed game_pseudo_pool assets/Pseudos/*.json
if [ -d "$seeds/game_leagues" ]; then
    # The shipped leagues as one list: files separated by NUL bytes.
    for f in assets/Leagues/*.json; do cat "$f"; printf '\0'; done >"$seeds/game_leagues/all"
    cp assets/Leagues/*.json "$seeds/game_leagues/"
fi
if [ -d "$seeds/game_settings" ]; then
    # The first byte picks the file, in the order the target lists them.
    i=0
    while read -r name; do
        { printf "\\$(printf '%03o' "$i")"; cat "assets/Settings/$name.json"; } >"$seeds/game_settings/$name"
        i=$((i + 1))
    done < <(LB_FUZZ_LIST_KINDS=1 "$out/fuzz_game_settings")
fi
if [ -d "$seeds/rich_text" ]; then
    # Every designer text of the assets, one per file, and the markup the UI builds itself.
    n=0
    while IFS= read -r -d '' text; do
        printf '%s' "$text" >"$seeds/rich_text/text_$n"
        n=$((n + 1))
    done < <(jq -j '.. | strings | select(length > 0) | (., "\u0000")' assets/*/*.json)
    printf '%s' 'Damage <color=green>(+11)</color>' >"$seeds/rich_text/stat"
    printf '%s' '<color="#FF8800CC">Reach level </color><color=red>&lt;3 &amp; more</color>' >"$seeds/rich_text/tags"
fi
# Two short runs of the game, one from no progress and one from the progress file of the README's
# pictures, each playing a match with its bot: the progress files they save and the replays they
# record seed the progress and replay targets.
runs=$out/runs
rm -rf "$runs"
mkdir -p "$runs"
if [ -d "$seeds/prefs" ] || [ -d "$seeds/app_replay" ] || [ -d "$seeds/game_progress_screens" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs" --target lanebreaker >/dev/null
    cp docs/loop-prefs.json "$runs/loop.json"
    for run in new loop; do
        build/release/lanebreaker --headless --autoplay 1 --seed 1 --prefs "$runs/$run.json" \
            --record "$runs/$run.replay" >"$runs/$run.log" 2>&1 ||
            { echo "fuzz: the game's run for the seeds failed; see $runs/$run.log"; exit 1; }
    done
fi
if [ -d "$seeds/prefs" ]; then
    # A progress file as the game's store saves it with every kind of value, the ones the game
    # saved after a match, the README's, and a hand-written one with what the store also reads.
    LB_FUZZ_SAVE_PREFS="$seeds/prefs/saved.json" "$out/fuzz_prefs" >/dev/null
    cp "$runs/new.json" "$seeds/prefs/game_new.json"
    cp "$runs/loop.json" "$seeds/prefs/game_loop.json"
    cp docs/loop-prefs.json "$seeds/prefs/docs_loop-prefs.json"
    printf '%s' '{"int": {"TutoDragAndDrop": 1, "XP": 35}, "float": {"BalancingLevel_Attack": 0.5, "x": "NaN"}, "string": {"PlayerPseudo": "Player_4242", "Card_0": "Cannon"}}' >"$seeds/prefs/hand.json"
fi
if [ -d "$seeds/game_progress_screens" ]; then
    # The progress files the game saved, the README's, and one a hand edited: a long name, a
    # league, a card level and counts no play reaches.
    cp "$runs/new.json" "$seeds/game_progress_screens/game_new.json"
    cp "$runs/loop.json" "$seeds/game_progress_screens/game_loop.json"
    cp docs/loop-prefs.json "$seeds/game_progress_screens/docs_loop-prefs.json"
    printf '{"int": {"TutoDone": 1, "TutoDragAndDrop": 1, "TutoUpgrade": 1, "Player_Level": 7, "XP": -5, "WinCount": 12, "LeaguePoint": -100, "CurrentLeague": 99, "Cannon_Level": 999}, "float": {"BalancingLevel_CardLevel": 1e30}, "string": {"PlayerPseudo": "%s", "Card_0": "Cannon", "Card_1": "Nothing"}}' \
        "$(head -c 3000 /dev/zero | tr '\0' W)" >"$seeds/game_progress_screens/hand.json"
fi
if [ -d "$seeds/game_asset_screens" ]; then
    # Each shipped card and settings file, after the byte that picks it.
    i=0
    while read -r name; do
        { printf "\\$(printf '%03o' "$i")"; cat "assets/$name"; } >"$seeds/game_asset_screens/${name//\//_}"
        i=$((i + 1))
    done < <(LB_FUZZ_LIST_KINDS=1 "$out/fuzz_game_asset_screens")
fi
if [ -d "$seeds/app_replay" ]; then
    # The runs' replays, and a short one with an event of every kind.
    cp "$runs/new.replay" "$runs/loop.replay" "$seeds/app_replay/"
    prefs='{"int": {"XP": 35}}'
    {
        printf 'lanebreaker-replay 1\nassets 0123456789abcdef\nseed 42\nautoplay 0\n'
        printf 'prefs %d\n%s\n' "$(printf '%s' "$prefs" | wc -c)" "$prefs"
        printf 'dt 0 0x1.111112p-6\nscreen 540 960\nf 0 d 0x1.0ep+8 0x1.ep+9\nf 1 m 0x1.1p+8 0x1.dp+9\n'
        printf 'f 2 u 0x1.1p+8 0x1.dp+9\ndt 3 0x1p-5\nf 3 s -0x1p+0\nf 4 kd 2\nf 4 ku 2\nf 5 t 5a6fc3ab\nend 6\n'
    } >"$seeds/app_replay/every_kind.replay"
    printf 'lanebreaker-replay 1\nassets 0123456789abcdef\nseed 0\nautoplay 3\nprefs none\nend 0\n' \
        >"$seeds/app_replay/empty.replay"
fi
if [ -d "$seeds/app_command_line" ]; then
    # Command lines as the README and the tests give them: words separated by NUL bytes.
    n=0
    for line in '--headless --autoplay 3 --seed 7 --prefs /tmp/p.json' '--help' \
        '--screenshot shot.png --prefs docs/loop-prefs.json --size 720x1280 --tap 30:270,480 --frames 60' \
        '--drag 20:100,800:270,300 --scene gallery --verbose' '--replay run.replay --headless --prefs ./--x' \
        '--record run.replay --remote-config rc.json --assets assets --frames 2147483647 --fullscreen' \
        '--validate-assets --seed 18446744073709551615'; do
        read -r -a words <<<"$line"
        printf '%s\0' "${words[@]}" | head -c -1 >"$seeds/app_command_line/line_$n"
        n=$((n + 1))
    done
fi
if [ -d "$seeds/remote_config" ]; then
    printf '%s\n' '{ "Leaderboard": "0", "Ads": "1" }' >"$seeds/remote_config/remote-config.json"
fi

# Dictionaries: the words the readers look for, so that mutations try them.
dicts=$out/dicts
mkdir -p "$dicts"
{
    for token in '{' '}' '[' ']' ':' ',' '"' 'true' 'false' 'null' '-0' '1e400' '2147483648' \
        '-2147483649' '18446744073709551616' '3.4e39' '"NaN"' '"Infinity"' '"-Infinity"' '\u0000' \
        '\ud800' '#FF8800' '#FF8800CC'; do
        printf '"%s"\n' "$(printf '%s' "$token" | sed 's/\\/\\\\/g; s/"/\\"/g')"
    done
    # Every field name and every string value the shipped assets hold (in ASCII: the dictionary
    # format wants other bytes escaped, and the seeds hold those already).
    jq -r '[paths | .[] | strings] + [.. | strings] | .[]' assets/*/*.json | sort -u |
        LC_ALL=C awk 'length($0) < 64 && /^[ -~]*$/ { gsub(/\\/, "\\\\"); gsub(/"/, "\\\""); print "\"\\\"" $0 "\\\"\"" }'
    printf '"%s"\n' int float string
} >"$dicts/json"
{
    for token in '<svg' '</svg>' '<?xml version="1.0"?>' 'xmlns="http://www.w3.org/2000/svg"' 'width="' \
        'height="' 'viewBox="' 'px' 'pt' 'pc' 'mm' 'cm' 'in' '%' 'e+38' '<!DOCTYPE' '<!ENTITY' '&' ';' \
        'svg:svg' '<![CDATA['; do
        printf '"%s"\n' "$(printf '%s' "$token" | sed 's/"/\\"/g')"
    done
} >"$dicts/svg"
{
    for token in '<color=' '</color>' '</color' '>' '<' '&lt;' '&amp;' '&' '"' '#' 'white' 'red' \
        'green' 'grey' 'magenta' '#FFFFFF' '#00000000'; do
        printf '"%s"\n' "$(printf '%s' "$token" | sed 's/"/\\"/g')"
    done
} >"$dicts/rich_text"
{
    for token in 'lanebreaker-replay 1' 'assets ' 'seed ' 'autoplay ' 'prefs ' 'prefs none' 'screen ' \
        'dt ' 'f ' 'end ' ' m ' ' d ' ' u ' ' s ' ' kd ' ' ku ' ' t ' '0x1p+0' '-0x1.8p-3' 'nan' 'inf' \
        '-1' '2147483647' '18446744073709551615' '0x1p+128'; do
        printf '"%s"\n' "$token"
    done
    printf '"\\x0a"\n'
} >"$dicts/replay"
{
    # Every option the parser knows, as its source spells them.
    grep -o '"--*[a-z][a-z-]*"' src/app/CommandLine.cpp | sort -u
    for token in '-3' '0' '2147483647' '18446744073709551616' ':' ',' 'x' '1:2,3' '1:2,3:4,5' '720x1280'; do
        printf '"%s"\n' "$token"
    done
} >"$dicts/command_line"
dict_of() {
    case $1 in
    svg | rich_text) echo "$dicts/$1" ;;
    app_replay) echo "$dicts/replay" ;;
    app_command_line) echo "$dicts/command_line" ;;
    *) echo "$dicts/json" ;;
    esac
}

failed=()
run() {
    local t=$1 corpus=$out/corpus/$1 findings=$out/findings/$1
    mkdir -p "$corpus" "$findings"
    local extra=()
    # These read through the game's asset store, and each reload keeps the store it replaces for
    # the rest of the run (what it handed out stays valid): the heap grows a little at every
    # input, so the leak check after each input would scan it every time. Leaks are still
    # looked for when the target exits.
    case $t in game_card | game_leagues | game_settings | game_asset_screens) extra=(-detect_leaks=0) ;; esac
    # A hang is an input that takes more than 10 s; a leak or any sanitizer report stops the run.
    if "$out/fuzz_$t" "$corpus" "$seeds/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 -dict="$(dict_of "$t")" "${extra[@]}" >"$findings/log" 2>&1; then
        echo "fuzz: $t: nothing found ($(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$findings/log" |
            tail -1 | grep -o '[0-9]*$') runs, $(grep -ao 'cov: [0-9]*' "$findings/log" | tail -1))"
        return 0
    fi
    echo "fuzz: $t: FOUND A PROBLEM; see $findings/log and the input beside it"
    return 1
}
pids=()
names=()
for t in "${targets[@]}"; do
    run "$t" &
    pids+=($!)
    names+=("$t")
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || failed+=("${names[0]}")
        pids=("${pids[@]:1}")
        names=("${names[@]:1}")
    fi
done
for i in "${!pids[@]}"; do wait "${pids[$i]}" || failed+=("${names[$i]}"); done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: problems found by: ${failed[*]}"
    exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds} s each; nothing found"
