#!/usr/bin/env bash
# Proves that unifold_merge() re-merges exactly when it must, with the tool installed (under every
# available generator) and with the tool built from the source tree: a first build merges, an
# unchanged project does not re-merge, a changed option re-merges, touching a nested header
# re-merges both files, so does touching a header found through a search directory, an include
# added or removed later is tracked without re-configuring, and a missing include fails the build
# with the tool's reason. Each of the three merges (a pair with a licence, a pair with every text
# option, a single header with #line marks) must re-run or stay.
#   UNIFOLD_BUILD_DIR  build tree of Unifold to install from (default: <repo>/build)
#   UNIFOLD_PREFIX     use this existing install of Unifold instead of installing one
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "merge-integration: FAIL ($setup): $*" >&2; exit 1; }

prefix=${UNIFOLD_PREFIX:-}
if [ -z "$prefix" ]; then
    build=${UNIFOLD_BUILD_DIR:-$root/build}
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j 8 >/dev/null
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
fi

# tool | generator
setups=("installed|Unix Makefiles" "source tree|Unix Makefiles")
if command -v ninja >/dev/null; then setups+=("installed|Ninja" "source tree|Ninja"); fi

merge_lines=('Merging greeter.h and greeter.cpp with Unifold'
    'Merging compact.h and compact.cpp with Unifold'
    'Merging the single header greeter_single.h with Unifold')

# Builds the project; $1 says whether every merge must run ("merges") or none may ("keeps").
build_expecting() {
    local expectation=$1 log line
    log=$(cmake --build "$binary" -j 4 2>&1) || fail "the build failed:"$'\n'"$log"
    for line in "${merge_lines[@]}"; do
        if [ "$expectation" = merges ] && ! grep -q "$line" <<<"$log"; then
            fail "$step: not merged again: $line"
        fi
        if [ "$expectation" = keeps ] && grep -q "$line" <<<"$log"; then
            fail "$step: merged although nothing changed: $line"
        fi
    done
}

# Gives the file a modification time later than every merged output.
touch_after_outputs() {
    local output
    touch "$1"
    for output in "$merged/greeter.h" "$merged/greeter.cpp" "$binary/merged-compact/compact.h" \
        "$binary/merged-compact/compact.cpp" "$binary/merged-single/greeter_single.h"; do
        while ! [ "$1" -nt "$output" ]; do
            sleep 0.1
            touch "$1"
        done
    done
}

expect_greeting() {
    local output
    local program
    for program in greeter single; do
        output=$("$binary/$program") || fail "$step: the merged program $program failed"
        [ "$output" = "$1" ] || fail "$step: $program printed '$output', not '$1'"
    done
}

for setup in "${setups[@]}"; do
    tool=${setup%%|*}
    generator=${setup#*|}
    # A blank in the project's path must survive into the depfile.
    project="$work/${setup//[ |]/-}/greeter project"
    binary=$work/${setup//[ |]/-}/build
    merged=$binary/merged
    mkdir -p "$project"
    cp -R "$here/project/." "$project"
    if [ "$tool" = installed ]; then
        cmake -S "$project" -B "$binary" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    else
        cmake -S "$project" -B "$binary" -G "$generator" -DUNIFOLD_SOURCE_TREE="$root" \
            -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi

    step="first build"
    build_expecting merges
    expect_greeting "Hello, world!"
    head -n 4 "$merged/greeter.h" | cmp -s - <(printf '/*\n* Greeter sample.\n* Free to copy.\n*/\n') ||
        fail "$step: the merged header does not start with the licence block"
    grep -qx '#define GREETER_NAME "world"' "$merged/greeter.h" ||
        fail "$step: the merged header lacks the define"
    output=$("$binary/compact") || fail "$step: the compact program failed"
    [ "$output" = "Hello, world!" ] || fail "$step: the compact program printed '$output'"
    ! grep -q -e '/\*\*\*' -e '//' "$binary/merged-compact/compact.h" ||
        fail "$step: the compact header still holds comments"
    [ "$(wc -l <"$binary/merged-compact/compact.h")" -lt "$(wc -l <"$merged/greeter.h")" ] ||
        fail "$step: the compact header is not minified"
    single=$binary/merged-single/greeter_single.h
    [ ! -e "$binary/merged-single/greeter_single.cpp" ] || fail "$step: the single header has a source"
    grep -qx '#ifdef GREETER_SINGLE_IMPL' "$single" || fail "$step: the single header lacks its macro"
    grep -qx '#line 2 "./src/Greeting.cpp"' "$single" ||
        fail "$step: the single header lacks the line mark of Greeting.cpp"

    grep -qx '/\*\*\* ./include/greeter/Salutation.h \*\*\*/' "$merged/greeter.h" ||
        fail "$step: the merged header lacks the header found through the search directory"
    ! grep -q '#include <greeter/' "$merged/greeter.cpp" ||
        fail "$step: the include of the header found through the search directory survived"

    step="unchanged project"
    build_expecting keeps

    step="option changed"
    cmake "$binary" -DGREETER_NAME=there >/dev/null
    build_expecting merges
    expect_greeting "Hello, there!"
    step="option set to the same value"
    cmake "$binary" -DGREETER_NAME=there >/dev/null
    build_expecting keeps
    cmake "$binary" -DGREETER_NAME=world >/dev/null
    step="option changed back"
    build_expecting merges

    step="touched nested header"
    touch "$work/before"
    touch_after_outputs "$project/src/greeting/detail/Punctuation.h"
    build_expecting merges
    [ "$merged/greeter.h" -nt "$work/before" ] && [ "$merged/greeter.cpp" -nt "$work/before" ] ||
        fail "$step: not both files were written again"
    step="unchanged after the touch"
    build_expecting keeps

    step="touched header in a search directory"
    touch "$work/before"
    touch_after_outputs "$project/include/greeter/Salutation.h"
    build_expecting merges
    [ "$merged/greeter.h" -nt "$work/before" ] || fail "$step: the header was not written again"
    step="unchanged after touching the searched header"
    build_expecting keeps

    step="include added later"
    printf '#pragma once\n\ninline const char* Mark() { return "?"; }\n' \
        >"$project/src/greeting/detail/Mark.h"
    printf '#pragma once\n\n#include "Mark.h"\n\ninline const char* Punctuation() { return Mark(); }\n' \
        >"$project/src/greeting/detail/Punctuation.h.new"
    mv "$project/src/greeting/detail/Punctuation.h.new" "$project/src/greeting/detail/Punctuation.h"
    touch_after_outputs "$project/src/greeting/detail/Punctuation.h"
    build_expecting merges
    expect_greeting "Hello, world?"
    step="touched header that was included later"
    touch_after_outputs "$project/src/greeting/detail/Mark.h"
    build_expecting merges

    step="include removed with its file"
    cp "$here/project/src/greeting/detail/Punctuation.h" "$project/src/greeting/detail/Punctuation.h"
    rm "$project/src/greeting/detail/Mark.h"
    touch_after_outputs "$project/src/greeting/detail/Punctuation.h"
    build_expecting merges
    expect_greeting "Hello, world!"
    step="unchanged after the removal"
    build_expecting keeps

    step="include of a missing file"
    printf '#pragma once\n\n#include "Missing.h"\n' >>"$project/src/greeting/detail/Punctuation.h"
    touch_after_outputs "$project/src/greeting/detail/Punctuation.h"
    if log=$(cmake --build "$binary" 2>&1); then
        fail "$step: the build succeeded"
    fi
    grep -q 'Unifold failed (exit status 255)' <<<"$log" || fail "$step: no clear error:"$'\n'"$log"
    grep -q 'Missing.h' <<<"$log" || fail "$step: the error does not name the file:"$'\n'"$log"
    step="missing file repaired"
    cp "$here/project/src/greeting/detail/Punctuation.h" "$project/src/greeting/detail/Punctuation.h"
    touch_after_outputs "$project/src/greeting/detail/Punctuation.h"
    build_expecting merges
    expect_greeting "Hello, world!"

    echo "merge-integration: $tool, $generator: ok"
done
