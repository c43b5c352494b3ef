#!/usr/bin/env bash
# Unifold merges its own sources: the library into one pair that passes the library tests, and
# the whole program into one pair whose binary passes the end-to-end tests, in both layouts.
# Usage: tests/self-merge/run.sh [BUILD_DIR]   (a built tree holding Unifold and EndToEndTests)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath "${1:-$repo/build}")
work=$build/self-merge
jobs=$(nproc)

rm -rf "$work"
mkdir -p "$work/tavlo" "$work/program" "$work/program-inline"
cd "$repo"
# Output names are relative to the working directory, like every path the tool prints.
out=$(realpath --relative-to="$repo" "$work")

echo "== Library merged into Tavlo.h/Tavlo.cpp"
"$build/Unifold" --in library/*.cpp -o "$out/tavlo/Tavlo"
# The tests include single library headers; in the merged pair every one of them is Tavlo.h.
for header in library/*.h; do
    name=$(basename "$header")
    [ "$name" = Tavlo.h ] || printf '#include "Tavlo.h"\n' >"$work/tavlo/$name"
done
cmake -S tests/self-merge -B "$work/tavlo-build" -DCMAKE_BUILD_TYPE=Release \
    -DUNIFOLD_SOURCE_DIR="$repo" -DTAVLO_MERGED_DIR="$work/tavlo"
cmake --build "$work/tavlo-build" -j "$jobs"
ctest --test-dir "$work/tavlo-build" --output-on-failure -j "$jobs"

echo "== Whole program merged into one pair, built, and run through the end-to-end tests"
"$build/Unifold" --in tool/*.cpp library/*.cpp -o "$out/program/Unifold"
# The project's own warnings, as errors: the merged text must compile as cleanly as its sources.
c++ -std=c++17 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror \
    "$work/program/Unifold.cpp" -o "$work/program/Unifold"
UNIFOLD_BINARY="$work/program/Unifold" ctest --test-dir "$build" -L EndToEndTests \
    --output-on-failure -j "$jobs"

echo "== Whole program merged with every include in place, built, and run through the end-to-end tests"
"$build/Unifold" --inline-includes --in tool/*.cpp library/*.cpp -o "$out/program-inline/Unifold"
c++ -std=c++17 -O2 -Wall -Wextra -Werror "$work/program-inline/Unifold.cpp" \
    -o "$work/program-inline/Unifold"
# The merged header is what a program using the merged code includes: it must stand on its own.
c++ -std=c++17 -Wall -Wextra -Werror -fsyntax-only -include "$work/program-inline/Unifold.h" \
    -x c++ /dev/null
UNIFOLD_BINARY="$work/program-inline/Unifold" ctest --test-dir "$build" -L EndToEndTests \
    --output-on-failure -j "$jobs"
