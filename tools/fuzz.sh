#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang's libFuzzer with the address and undefined-behaviour
# sanitizers) into build/fuzz, makes their seed corpora from the shipped assets, a progress file
# saved by the game's own store and a remote configuration, and runs each target for a bounded
# time. Fails when any target finds a crash, a hang, a leak or a sanitizer report; what it found
# is kept in build/fuzz/findings/<target>/ with the target's log.
#   FUZZ_SECONDS=60   run time of each target
#   FUZZ_TARGETS="prefs svg"   only these targets (names without fuzz_)
#   JOBS=3            build jobs, and targets run side by side
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-3}
out=build/fuzz

# clang and its runtime libraries (libFuzzer among them), installed as tools/install-deps.sh
# installs the rest.
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "fuzz: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "fuzz: missing packages. Run this once, then try again:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
fi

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
    # The first byte picks the file kind, in the order of the target's table.
    i=0
    for name in Match Grid Energy AI MainObject Vibration Camera Turrets Spells Hud Progression Screens; do
        { printf "\\$(printf '%03o' "$i")"; cat "assets/Settings/$name.json"; } >"$seeds/game_settings/$name"
        i=$((i + 1))
    done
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
if [ -d "$seeds/prefs" ]; then
    # A progress file as the game's store saves it, and the hand-written forms it also reads.
    LB_FUZZ_SAVE_PREFS="$seeds/prefs/saved.json" "$out/fuzz_prefs" >/dev/null
    # And one the game itself saved, when a build of it is at hand.
    for game in build/release/lanebreaker build/debug/lanebreaker; do
        [ -x "$game" ] || continue
        "$game" --headless --frames 30 --prefs "$seeds/prefs/game.json" >/dev/null 2>&1 || true
        break
    done
    printf '%s' '{"int": {"TutoDragAndDrop": 1, "XP": 35}, "float": {"BalancingLevel_Attack": 0.5, "x": "NaN"}, "string": {"PlayerPseudo": "Player_4242", "Card_0": "Cannon"}}' >"$seeds/prefs/hand.json"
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
dict_of() {
    case $1 in svg) echo "$dicts/svg" ;; rich_text) echo "$dicts/rich_text" ;; *) echo "$dicts/json" ;; esac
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
    case $t in game_card | game_leagues | game_settings) extra=(-detect_leaks=0) ;; esac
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
