#!/usr/bin/env bash
# The checks CI runs before the tests; each failure says what to do about it.
#   - every C++ file under src, tests, bench and fuzz is formatted with the repository's .clang-format;
#   - nothing under src/engine includes a game or app header (the engine stands on its own);
#   - the game's folders include one another only in the directions src/game/README.md gives;
#   - the text keys the code asks for are the ones the asset check knows.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0

mapfile -t sources < <(find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -type f | sort)
if ! clang-format --dry-run -Werror "${sources[@]}"; then
    echo "check: the files above are not formatted; run 'make format'"
    failed=1
fi

if grep -rnE '^\s*#\s*include\s*[<"](game|app)/' src/engine; then
    echo "check: the engine includes game or app headers above; move that code out of src/engine"
    failed=1
fi

# The game's layers (src/game/README.md): a folder, the folders it must not include, what to do.
game_layer_rule() {
    local folder=$1 banned=$2 advice=$3
    if grep -rnE "^\s*#\s*include\s*[<\"]game/($banned)/" "src/game/$folder"; then
        echo "check: src/game/$folder includes the headers above across its layer; $advice (src/game/README.md)"
        failed=1
    fi
}
for rules in core grid cards combat ai progression; do
    game_layer_rule "$rules" 'screens|tutorial|content' \
        "a rule raises an event instead, which the screen, the tutorial or the builder follows"
done
game_layer_rule fx 'grid|cards|combat|ai|progression|screens|tutorial|content' "effects stand on core/ alone"
game_layer_rule screens 'tutorial|content' "the tutorial and the builder come to a screen, never the other way"
game_layer_rule tutorial 'content' "the builder hands the tutorial what it needs"
if grep -rnE '^\s*#\s*include\s*[<"]app/' src/game; then
    echo "check: the game includes the app headers above; the app stands on the game, not the other way"
    failed=1
fi
if grep -rnE '^\s*#\s*include\s*"\.' src/game; then
    echo "check: the includes above are relative; name the folder (\"game/cards/CardData.h\")"
    failed=1
fi

# Every text key the code asks for as a literal is in the list the asset check compares the
# language tables with (src/game/content/GameTexts.cpp), and the list holds no key the code lost.
keys_file=src/game/content/GameTexts.cpp
asked=$(grep -rhoE 'Texts::(Get|Format)\("[^"]+"' src/game src/app | sed -E 's/.*\("//; s/"$//' | sort -u)
listed=$(sed -n '/c_CodeKeys\[\] = {/,/^};/p' "$keys_file" | grep -oE '^\s*"[^"]+"' | tr -d ' "' | sort -u)
if [ "$asked" != "$listed" ]; then
    echo "check: the text keys the code asks for and the list in $keys_file differ:"
    diff <(echo "$asked") <(echo "$listed") | grep -E '^[<>]' | sed 's/^</  asked, not listed:/; s/^>/  listed, not asked:/'
    failed=1
fi

[ "$failed" -eq 0 ] && echo "check: formatting and includes are fine"
exit "$failed"
