#!/usr/bin/env bash
# The same project gives the same bytes wherever it is checked out and however many threads read
# it: each project below is copied to two directories of different depth, merged in both with each
# option set (one thread in the first, eight in the second), and the merged files and the standard
# output of the two runs are compared byte for byte.
#   UNIFOLD_BINARY  the tool to check (default: <repo>/build/Unifold, built when missing)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unifold=${UNIFOLD_BINARY:-$root/build/Unifold}
if [ -z "${UNIFOLD_BINARY:-}" ] && [ ! -x "$unifold" ]; then
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/build" -j 8 --target Unifold >/dev/null
fi
# The runs below change directory.
unifold=$(realpath "$unifold")

# project directory | entry files (and further words for --in's list, such as search directories)
projects=("$here/project|main.cpp core/Registry.cpp model/Item.cpp util/Strings.cpp")
if [ -f "$root/examples/shapes/main.cpp" ]; then
    projects+=("$root/examples/shapes|main.cpp geometry/Circle.cpp geometry/Square.cpp")
fi
if [ -f "$root/examples/inventory/src/Money.cpp" ]; then
    projects+=("$root/examples/inventory|src/Catalog.cpp src/Money.cpp src/Report.cpp \
src/detail/Table.cpp tests/main.cpp tests/money_test.cpp --include-dir include")
fi

option_sets=(
    ""
    "--no-sourcemap"
    "--strip-comments"
    "--strip-comments --verbose"
    "--minify"
    "--strip-comments --minify --loc"
    "--license-file LICENSE --define DEBUG_LEVEL=2 VERSION_TEXT"
    "--just-header --stdout"
    "--single-header --line-directives --strip-comments --depfile merged/out.d"
)

failures=0
for entry in "${projects[@]}"; do
    source_dir=${entry%%|*}
    read -r -a inputs <<<"${entry#*|}"
    name=$(basename "$source_dir")
    first=$work/$name/one/$name
    second=$work/$name/two/a/much/deeper/checkout/$name
    for copy in "$first" "$second"; do
        mkdir -p "$copy"
        cp -R "$source_dir/." "$copy"
        [ -f "$copy/LICENSE" ] || printf 'Licence text.\n' >"$copy/LICENSE"
        mkdir -p "$copy/merged"
    done
    for options in "${option_sets[@]}"; do
        read -r -a words <<<"$options"
        for copy in "$first" "$second"; do
            jobs=1
            [ "$copy" = "$first" ] || jobs=8
            rm -f "$copy/merged/out.h" "$copy/merged/out.cpp" "$copy/merged/out.d"
            (cd "$copy" && "$unifold" --in "${inputs[@]}" --out merged/out "${words[@]}" \
                --jobs "$jobs" >"$copy/merged/stdout") ||
                { echo "determinism: FAIL: $name [$options]: Unifold failed in $copy" >&2; exit 1; }
        done
        for file in out.h out.cpp out.d stdout; do
            if [ -e "$first/merged/$file" ] || [ -e "$second/merged/$file" ]; then
                if ! cmp -s "$first/merged/$file" "$second/merged/$file"; then
                    echo "determinism: FAIL: $name [$options]: $file differs between checkouts" >&2
                    diff "$first/merged/$file" "$second/merged/$file" | head -n 20 >&2 || true
                    failures=$((failures + 1))
                fi
            fi
        done
    done
    echo "determinism: $name: ${#option_sets[@]} option sets compared"
done
[ "$failures" -eq 0 ] || { echo "determinism: $failures differences" >&2; exit 1; }
echo "determinism: ok"
