#!/usr/bin/env bash
# The checks CI runs before the tests; each failure says what to do about it.
#   - every C++ file under src, tests, bench and fuzz is formatted with the repository's .clang-format;
#   - nothing under src/engine includes a game or app header (the engine stands on its own).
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

[ "$failed" -eq 0 ] && echo "check: formatting and includes are fine"
exit "$failed"
