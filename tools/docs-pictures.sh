#!/usr/bin/env bash
# Makes every picture of docs/ and the README from fixed seeds and progress files (and the
# spectrograms of the game's sounds), so that they
# show the game as it is now: `make docs-pictures` (or tools/docs-pictures.sh OUTDIR to write them
# elsewhere, as CI does to check that every one can still be made).
#
# Each line of the table below is one picture: its file name, the progress file it starts from
# (fresh: none, a first start), and the options of its --screenshot run. Taps and drags are in
# pixels of the game's 9:16 picture from its top-left, the picture --screenshot writes (540 x 960
# by default). LANEBREAKER names the game to run (default: the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
game=${LANEBREAKER:-build/release/lanebreaker}
jobs=${JOBS:-$(nproc)}
[ -x "$game" ] || { echo "docs-pictures: no game at $game; build it first (make build)"; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Progress files the pictures start from.
loop=docs/loop-prefs.json
cat > "$work/upgrade-lesson.json" <<'JSON'
{"int": {"TutoDragAndDrop": 1, "XP": 35, "Cannon_ShardCount": 2}}
JSON
# A player just through both lessons: the first deck, level 1, no league points.
cat > "$work/lessons-done.json" <<'JSON'
{"int": {"TutoDragAndDrop": 1, "TutoUpgrade": 1, "TutoDone": 1, "XP": 35}}
JSON
# A level up that unlocks a card at the next start: the New Card popup.
sed 's/"Player_Level": 3/"Player_Level": 4/' "$loop" > "$work/new-card.json"
# The longest names a player may type: sixteen of the widest capitals, and accented letters.
sed 's/"NovaLance"/"WWWWWWWWWWWWWWWW"/' "$loop" > "$work/long-name-w.json"
sed 's/"NovaLance"/"Ééééééééééééééé1"/' "$loop" > "$work/long-name-e.json"
cat > "$work/league-off.json" <<'JSON'
{"Leaderboard": "0"}
JSON
# A win's XP away from the next level, which unlocks a card: the level's pop and the New Card.
sed 's/"XP": 35/"XP": 215/' "$loop" > "$work/level-up.json"

pictures=$(cat <<'TABLE'
match-0230.png          loop   --seed 7 --tap 10:270,616 --frames 2040
match-extra-time.png    loop   --seed 3 --autoplay 3 --frames 8200
battle-demo.png         loop   --scene battle-demo --seed 7 --tap 10:270,616 --frames 450
arena-540.png           loop   --seed 7 --tap 10:270,616 --frames 420
arena-1080.png          loop   --seed 7 --size 1080x1920 --tap 10:540,1232 --frames 420
preparation-combat.png  loop   --seed 7 --frames 60
home-540.png            @lessons-done.json --seed 7 --frames 60
home-1080.png           loop   --seed 7 --size 1080x1920 --frames 60
preparation-upgrade.png loop   --seed 7 --tap 10:75,910 --frames 60
preparation-league.png  loop   --seed 7 --tap 10:460,910 --frames 90
card-popup.png          loop   --seed 7 --tap 10:75,910 --tap 40:80,410 --frames 90
new-card-popup.png      @new-card.json --seed 7 --frames 90
league-locked.png       loop   --seed 7 --tap 10:460,910 --frames 90 --remote-config @league-off.json
match-making.png        loop   --seed 7 --tap 10:270,616 --frames 100
end-win.png             loop   --scene win-demo --seed 7 --tap 10:270,616 --frames 800
end-loss.png            loop   --scene loss-demo --seed 7 --tap 10:270,616 --frames 800
chest-opening.png       loop   --scene win-demo --seed 7 --tap 10:270,616 --tap 800:270,865 --frames 1000
feel-preparation-fade.png loop --seed 7 --frames 8
feel-card-drop.png      loop   --seed 7 --tap 10:270,616 --drag 430:262,850:270,560 --frames 442
feel-card-landing.png   loop   --seed 7 --tap 10:270,616 --drag 430:262,850:270,560 --frames 444
feel-chest-lid.png      loop   --scene win-demo --seed 7 --tap 10:270,616 --tap 800:270,865 --frames 846
feel-chest-shards.png   loop   --scene win-demo --seed 7 --tap 10:270,616 --tap 800:270,865 --frames 905
feel-level-up.png       @level-up.json --scene win-demo --seed 7 --tap 10:270,616 --tap 800:270,865 --tap 1100:270,865 --frames 1106
feel-new-card-rays.png  @level-up.json --scene win-demo --seed 7 --tap 10:270,616 --tap 800:270,865 --tap 1100:270,865 --frames 1200
tuto-intro.png          fresh  --seed 7 --frames 60
tuto-drag.png           fresh  --seed 7 --tap 30:445,512 --frames 60
tuto-life.png           fresh  --seed 7 --tap 30:445,512 --drag 60:367,855:215,555 --frames 300
tuto-drag-720.png       fresh  --seed 7 --size 720x1280 --tap 30:593,683 --frames 60
tuto-upgrade-tab.png          @upgrade-lesson.json --seed 7 --frames 28
tuto-upgrade-card.png         @upgrade-lesson.json --seed 7 --tap 30:75,910 --frames 68
tuto-upgrade-upgrade.png      @upgrade-lesson.json --seed 7 --tap 30:75,910 --tap 70:80,410 --frames 118
tuto-upgrade-close.png        @upgrade-lesson.json --seed 7 --tap 30:75,910 --tap 70:80,410 --tap 120:270,738 --frames 148
tuto-upgrade-combat.png       @upgrade-lesson.json --seed 7 --tap 30:75,910 --tap 70:80,410 --tap 120:270,738 --tap 150:270,803 --frames 193
tuto-upgrade-name.png         @upgrade-lesson.json --seed 7 --tap 30:75,910 --tap 70:80,410 --tap 120:270,738 --tap 150:270,803 --tap 195:312,910 --frames 240
tuto-upgrade-card-720.png     @upgrade-lesson.json --seed 7 --size 720x1280 --tap 30:100,1213 --frames 68
screens-upgrade.png           loop   --seed 7 --tap 10:75,910 --frames 60
screens-upgrade-1080.png      loop   --seed 7 --size 1080x1920 --tap 10:150,1820 --frames 60
screens-equip.png             loop   --seed 7 --tap 10:75,910 --tap 40:80,570 --tap 90:270,737 --frames 130
screens-equip-1080.png        loop   --seed 7 --size 1080x1920 --tap 10:150,1820 --tap 40:160,1140 --tap 90:540,1474 --frames 130
screens-name-combat.png       @long-name-w.json --seed 7 --frames 60
screens-name-combat-1080.png  @long-name-e.json --seed 7 --size 1080x1920 --frames 60
screens-name-match-making.png @long-name-w.json --seed 7 --tap 10:270,616 --frames 100
screens-name-league.png       @long-name-w.json --seed 7 --tap 10:460,910 --frames 90
screens-name-league-1080.png  @long-name-e.json --seed 7 --size 1080x1920 --tap 10:920,1820 --frames 90
lang-fr-preparation.png   loop   --lang fr --seed 7 --frames 60
lang-fr-match.png         loop   --lang fr --seed 7 --tap 10:270,616 --frames 2040
lang-fr-end.png           loop   --lang fr --scene win-demo --seed 7 --tap 10:270,616 --frames 800
lang-fr-tutor.png         fresh  --lang fr --seed 7 --frames 60
lang-de-preparation.png   loop   --lang de --seed 7 --frames 60
lang-de-match.png         loop   --lang de --seed 7 --tap 10:270,616 --frames 2040
lang-de-end.png           loop   --lang de --scene win-demo --seed 7 --tap 10:270,616 --frames 800
lang-de-tutor.png         fresh  --lang de --seed 7 --frames 60
TABLE
)

# One picture: a fresh copy of its progress file, so that no run sees another's saves.
make_one() {
    local name=$1 prefs=$2
    shift 2
    local dir="$work/${name%.png}"
    mkdir -p "$dir"
    case "$prefs" in
        fresh) ;;
        loop) cp "$loop" "$dir/prefs.json" ;;
        @*) cp "$work/${prefs#@}" "$dir/prefs.json" ;;
    esac
    local args=()
    for a in "$@"; do
        case "$a" in @*) args+=("$work/${a#@}") ;; *) args+=("$a") ;; esac
    done
    local rc=0
    "$game" --prefs "$dir/prefs.json" "${args[@]}" --screenshot "$out/$name" >"$dir/log" 2>&1 || rc=$?
    # A picture of the bot at play stops it mid-run, which it reports with exit code 1.
    if [ "$rc" = 1 ] && grep -q "^lanebreaker: autoplay stopped after" "$dir/log"; then rc=0; fi
    if [ "$rc" = 0 ]; then
        echo "docs-pictures: $out/$name"
    else
        echo "docs-pictures: $name failed:"
        sed 's/^/  /' "$dir/log"
        return 1
    fi
}
export -f make_one
export work loop game out

echo "$pictures" | awk 'NF' | xargs -P "$jobs" -L 1 bash -c 'make_one "$@"' _ ||
    { echo "docs-pictures: some pictures could not be made"; exit 1; }

# The spectrograms of docs/audio.md: every sound family made from its recipes, and the music
# loops one after the other.
"$game" --render-audio "$work/audio" >"$work/audio.log" 2>&1 ||
    { echo "docs-pictures: the sounds could not be made:"; sed 's/^/  /' "$work/audio.log"; exit 1; }
sox "$work"/audio/Music/*.wav "$work/audio/Music.wav"
for family in "$work"/audio/*.wav; do
    name=$(basename "$family" .wav)
    sox "$family" -n spectrogram -x 900 -y 200 -t "$name" -o "$out/audio-$name.png"
    echo "docs-pictures: $out/audio-$name.png"
done
