#!/usr/bin/env bash
# Installs Unifold into a temporary prefix, checks the installed layout, then builds this consumer
# against the install (find_package, and pkg-config alone), against the source tree
# (add_subdirectory) and, where dpkg-deb exists, against the unpacked Debian package from cpack,
# and checks that each parses a command line the same way. examples/tavlo-demo is built against
# the install and the package as shipped, and the installed bash completion is loaded and asked.
#   UNIFOLD_BUILD_DIR  build tree of Unifold to install from (default: <repo>/build)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${UNIFOLD_BUILD_DIR:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "install-consumer: FAIL: $*" >&2; exit 1; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 8 >/dev/null
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/Unifold lib/libTavlo.a share/man/man1/Unifold.1 \
    lib/cmake/Tavlo/TavloConfig.cmake lib/cmake/Tavlo/TavloConfigVersion.cmake \
    lib/cmake/Tavlo/TavloTargets.cmake lib/cmake/Unifold/UnifoldConfig.cmake \
    lib/cmake/Unifold/UnifoldMerge.cmake lib/cmake/Unifold/UnifoldMergeRun.cmake \
    include/Tavlo/Tavlo.h include/Tavlo/DataType.h include/Tavlo/Value.h include/Tavlo/IntValue.h \
    include/Tavlo/FloatValue.h include/Tavlo/StringValue.h include/Tavlo/ListValue.h \
    include/Tavlo/VoidValue.h include/Tavlo/ParamConstraint.h include/Tavlo/TavloExceptions.h \
    include/Tavlo/Parameter.h include/Tavlo/CmdArgsInterface.h include/Tavlo/Placeholders.h \
    lib/pkgconfig/tavlo.pc share/bash-completion/completions/Unifold; do
    [ -f "$prefix/$file" ] || fail "the install lacks $file"
done
version=$("$prefix/bin/Unifold" -i none.cpp --version) || fail "the installed Unifold does not run"
[ "$version" = "0.51a" ] || fail "the installed Unifold reports version '$version'"

expected='name: Ada
count: 3
tag: StringValue: red
tag: IntValue: 7'

check_consumer() {
    local mode=$1 binary=$2 output status
    output=$("$binary" -n Ada --count 3 --tags red 7) || fail "$mode: the consumer failed"
    [ "$output" = "$expected" ] || fail "$mode: the consumer printed:"$'\n'"$output"
    output=$("$binary") || fail "$mode: the consumer failed without arguments"
    [ "$output" = $'name: world\ncount: 1' ] || fail "$mode: defaults gave:"$'\n'"$output"
    # A type mismatch ends the process with Tavlo's own status (-1002 as a shell sees it).
    status=0
    "$binary" --count many >/dev/null 2>"$work/stderr" || status=$?
    [ "$status" -eq 22 ] || fail "$mode: a type mismatch exited with $status, not 22"
    grep -q '^Parameter error: ' "$work/stderr" || fail "$mode: no parameter error on stderr"
    echo "install-consumer: $mode: ok"
}

# The demo is a user's program: it may only include <Tavlo/Tavlo.h> and link what the package has.
check_demo() {
    local mode=$1 packagePrefix=$2 output
    cmake -S "$root/examples/tavlo-demo" -B "$work/demo-$mode" -DCMAKE_PREFIX_PATH="$packagePrefix" \
        >/dev/null || fail "$mode: the demo does not configure against the package"
    cmake --build "$work/demo-$mode" >/dev/null || fail "$mode: the demo does not build"
    output=$("$work/demo-$mode/tavlo-demo" --name Ada -r 2 --quiet) || fail "$mode: the demo failed"
    [ "$output" = $'Hello, Ada!\nHello, Ada!' ] || fail "$mode: the demo printed:"$'\n'"$output"
    echo "install-consumer: tavlo-demo against the $mode: ok"
}

# Only what pkg-config says: no CMake, no paths of our own.
check_pkg_config() {
    local mode=$1 packagePrefix=$2 flags
    command -v pkg-config >/dev/null || fail "pkg-config is not installed"
    flags=$(PKG_CONFIG_PATH="$packagePrefix/lib/pkgconfig" pkg-config --cflags --libs tavlo) ||
        fail "$mode: pkg-config does not know tavlo"
    # shellcheck disable=SC2086 # the flags are words
    c++ -std=c++17 -o "$work/pkg-config-$mode" "$here/main.cpp" $flags ||
        fail "$mode: the consumer does not build with: $flags"
    check_consumer "pkg-config ($mode)" "$work/pkg-config-$mode"
}

cmake -S "$here" -B "$work/installed" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/installed" >/dev/null
check_consumer "find_package" "$work/installed/consumer"
check_pkg_config install "$prefix"
check_demo install "$prefix"

offered=$(bash -c 'source "$0"; COMP_WORDS=(Unifold --single-h); COMP_CWORD=1; _Unifold
    printf "%s\n" "${COMPREPLY[@]}"' "$prefix/share/bash-completion/completions/Unifold") ||
    fail "the installed bash completion does not load"
[ "$offered" = "--single-header" ] || fail "the installed bash completion offered '$offered'"

cmake -S "$here" -B "$work/subdirectory" -DTAVLO_SOURCE_TREE="$root" >/dev/null
cmake --build "$work/subdirectory" >/dev/null
check_consumer "add_subdirectory" "$work/subdirectory/consumer"

if command -v dpkg-deb >/dev/null; then
    (cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 ||
        fail "cpack failed:"$'\n'"$(cat "$work/cpack.log")"
    package=$(ls "$work"/package/unifold_*.deb)
    dpkg-deb -c "$package" >"$work/contents"
    for file in bin/Unifold lib/libTavlo.a include/Tavlo/Tavlo.h share/man/man1/Unifold.1 \
        lib/cmake/Tavlo/TavloConfig.cmake lib/cmake/Unifold/UnifoldMerge.cmake \
        lib/pkgconfig/tavlo.pc share/bash-completion/completions/Unifold; do
        grep -q " ./usr/$file\$" "$work/contents" || fail "the Debian package lacks /usr/$file"
    done
    dpkg-deb -x "$package" "$work/unpacked"
    cmake -S "$here" -B "$work/packaged" -DCMAKE_PREFIX_PATH="$work/unpacked/usr" >/dev/null
    cmake --build "$work/packaged" >/dev/null
    check_consumer "Debian package" "$work/packaged/consumer"
    check_pkg_config package "$work/unpacked/usr"
    check_demo package "$work/unpacked/usr"
fi
