#!/usr/bin/env bash
# Builds the fuzz targets in their own build tree with clang++ and runs each for a bounded time,
# starting from its committed seed corpus. Inputs that break a property land in
# fuzz/findings/<target>/; commit each to fuzz/regressions/<target>/ so the tests replay it.
#   FUZZ_SECONDS   seconds per target (default 30)
#   FUZZ_TARGETS   targets to run (default: all)
#   FUZZ_BUILD_DIR build tree (default: build-fuzz)
#   FUZZ_SEED      libFuzzer seed (default 1, so that every run tries the same inputs)
#   FUZZ_RUNS      inputs per target (default: unbounded); with a fresh working corpus and a fixed
#                  seed, a run bounded by count tries exactly the inputs of any other such run
#   FUZZ_WARNINGS_AS_ERRORS  ON to stop the build at a compiler warning (default OFF; CI sets it)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${FUZZ_SECONDS:-30}
targets=${FUZZ_TARGETS:-"CodeParser Minify ChunkedMinify Path TavloParse Pipeline"}
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${FUZZ_BUILD_JOBS:-8}
seed=${FUZZ_SEED:-1}
runs=${FUZZ_RUNS:--1}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DUNIFOLD_FUZZ=ON -DUNIFOLD_BUILD_TESTS=OFF -DUNIFOLD_BUILD_EXAMPLES=OFF \
    -DUNIFOLD_WARNINGS_AS_ERRORS="${FUZZ_WARNINGS_AS_ERRORS:-OFF}"
targetList=""
for target in $targets; do targetList+=" ${target}_fuzz"; done
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targetList

# Addresses feed libFuzzer's comparison tables; with them fixed, a seed and a count of inputs
# repeat a run exactly.
fixedAddresses=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    fixedAddresses=(setarch "$(uname -m)" -R)
fi

status=0
for target in $targets; do
    corpus=fuzz/corpus/$target
    work=$build/corpus/$target
    findings=fuzz/findings/$target
    mkdir -p "$work" "$findings"
    echo "== $target: ${seconds}s from $corpus"
    # The working corpus grows in the build tree; the committed seeds stay as they are.
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "${fixedAddresses[@]}" "$build/${target}_fuzz" -seed="$seed" -runs="$runs" -reload=0 \
        -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$PWD/$findings/" "$work" "$corpus"; then
        echo "!! $target found a failing input in $findings"
        status=1
    fi
done
exit $status
