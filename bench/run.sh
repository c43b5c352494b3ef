#!/usr/bin/env bash
# Times Unifold against the floor (unifold-bench-floor: every file read once and its bytes written
# into two files) and against `wc -l` reading the same files, on generated projects of several sizes,
# on a deep include chain and on a shallow project of as many small files, and prints the results as
# a Markdown table on standard output (progress goes to standard error). Exits non-zero when Unifold
# fails on any run.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")

usage() {
    cat <<EOF
usage: bench/run.sh [--unifold PATH] [--tools DIR] [--sizes "1 10 50 200"] [--runs N]
                    [--chain-depth N] [--workdir DIR] [--smoke]
  --unifold PATH     the binary under test (default: $repo/build/Unifold)
  --tools DIR        folder of unifold-bench-gen, unifold-bench-measure and unifold-bench-floor
                     (default: the
                     binary's folder, else $repo/build)
  --sizes LIST       sizes of the wide projects in MB (1 MB = 1,000,000 bytes), blank- or
                     comma-separated (default: 1 10 50 200)
  --runs N           timed runs per project and mode; the table shows medians (default: 5)
  --chain-depth N    depth of the include chain, compared with a wide project of the same byte
                     size and with a shallow one of as many files; 0 leaves them out
                     (default: 100000)
  --workdir DIR      generated projects (kept and reused) and outputs (default: /tmp/unifold-bench)
  --smoke            a check in seconds: --sizes 1 --runs 1 --chain-depth 1000 (later flags win)
EOF
}

die() {
    echo "bench/run.sh: $*" >&2
    exit 1
}

unifold=$repo/build/Unifold
tools=
sizes="1 10 50 200"
runs=5
chain_depth=100000
workdir=/tmp/unifold-bench

while [ $# -gt 0 ]; do
    case $1 in
    --unifold) unifold=${2:?--unifold needs a value}; shift ;;
    --tools) tools=${2:?--tools needs a value}; shift ;;
    --sizes) sizes=${2:?--sizes needs a value}; shift ;;
    --runs) runs=${2:?--runs needs a value}; shift ;;
    --chain-depth) chain_depth=${2:?--chain-depth needs a value}; shift ;;
    --workdir) workdir=${2:?--workdir needs a value}; shift ;;
    --smoke) sizes=1 runs=1 chain_depth=1000 ;;
    --help | -h) usage; exit 0 ;;
    *) usage >&2; die "unknown argument '$1'" ;;
    esac
    shift
done

sizes=${sizes//,/ }
for number in $sizes $runs $chain_depth; do
    [[ $number =~ ^[0-9]+$ ]] || die "not a whole number: '$number'"
done
[ "$runs" -ge 1 ] || die "--runs must be at least 1"

# The projects are run from their own folder, so every path given to a tool must be absolute.
absolute() { case $1 in /*) echo "$1" ;; *) if [ -e "$1" ]; then echo "$PWD/$1"; else command -v "$1" || echo "$1"; fi ;; esac; }
unifold=$(absolute "$unifold")
[ -x "$unifold" ] || die "no executable Unifold at '$unifold' (build it, or give --unifold)"
if [ -z "$tools" ]; then
    tools=$(dirname "$unifold")
    [ -x "$tools/unifold-bench-gen" ] || tools=$repo/build
fi
tools=$(absolute "$tools")
generator=$tools/unifold-bench-gen
probe=$tools/unifold-bench-measure
floor=$tools/unifold-bench-floor
if [ ! -x "$generator" ] || [ ! -x "$probe" ] || [ ! -x "$floor" ]; then
    die "unifold-bench-gen, unifold-bench-measure and unifold-bench-floor not found in '$tools' (build with UNIFOLD_BUILD_BENCH=ON, or give --tools)"
fi

mkdir -p "$workdir/projects" "$workdir/out"
workdir=$(cd "$workdir" && pwd)
out=$workdir/out

# generate NAME GENERATOR-ARGS...: writes the project once; a later run with the same arguments and
# the same generator reuses it, since the generator's output depends on its arguments alone.
generate() {
    local name=$1
    shift
    local root=$workdir/projects/$name stamp
    stamp="$* $(cksum <"$generator")"
    if [ -f "$root.stamp" ] && [ "$(cat "$root.stamp")" = "$stamp" ]; then
        return
    fi
    echo "== generating $name" >&2
    rm -rf "$root" "$root.stamp"
    "$generator" --out "$root" "$@" --entries "$root.entries" --all-files "$root.files" >&2
    tr '\n' '\0' <"$root.files" >"$root.files0"
    echo "$stamp" >"$root.stamp"
}

# project_bytes NAME: the total size of the project's files.
project_bytes() { (cd "$workdir/projects/$1" && wc -c --files0-from="../$1.files0" | tail -n 1 | cut -d' ' -f1); }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
calc() { awk "BEGIN { printf \"$1\", ($2) }"; }

unifold_modes="merge lean dryrun inline"
# A binary with worker threads is also measured with one thread, which is what a small machine gets.
if "$unifold" --help 2>/dev/null | grep -q -e '^--jobs '; then
    unifold_modes+=" merge1 lean1 dryrun1"
fi
modes="floor wc $unifold_modes"
# The labels are Markdown: the backquotes are meant literally.
# shellcheck disable=SC2016
declare -A mode_label=(
    [floor]='floor'
    [wc]='`wc -l`'
    [merge]='merge'
    [lean]='`--strip-comments --minify --loc`'
    [dryrun]='`--dryrun`'
    [inline]='`--inline-includes`'
    [merge1]='merge `--jobs 1`'
    [lean1]='`--strip-comments --minify --loc --jobs 1`'
    [dryrun1]='`--dryrun --jobs 1`'
)
declare -A median_s peak_kib input_bytes file_count
projects=()

# run_mode PROJECT MODE: one timed run; appends the time and keeps the largest peak.
run_mode() {
    local name=$1 mode=$2 root=$workdir/projects/$1 result=$out/result status=0
    # Unifold's paths are relative to the working folder (a leading '/' does not make one absolute),
    # so the outputs are named from the project's folder.
    local named=../../out
    local -a command
    case $mode in
    floor) command=("$floor" "$root.files0" "$out/floor.h" "$out/floor.cpp") ;;
    wc) command=(wc -l --files0-from="$root.files0") ;;
    merge | merge1) command=("$unifold" --in "${entries[@]}" -o "$named/$mode") ;;
    lean | lean1) command=("$unifold" --in "${entries[@]}" -o "$named/$mode" --strip-comments --minify --loc) ;;
    dryrun | dryrun1) command=("$unifold" --in "${entries[@]}" -o "$named/$mode" --dryrun) ;;
    inline) command=("$unifold" --in "${entries[@]}" -o "$named/$mode" --inline-includes) ;;
    esac
    case $mode in *1) command+=(--jobs 1) ;; esac
    rm -f "$out"/floor.* "$out"/merge* "$out"/lean* "$out"/dryrun* "$out"/inline*
    (cd "$root" && "$probe" "$result" "${command[@]}" >/dev/null 2>"$out/stderr") || status=$?
    if [ "$status" -ne 0 ]; then
        echo "bench/run.sh: ${mode_label[$mode]} failed with status $status on $name; its errors:" >&2
        tail -c 2000 "$out/stderr" >&2
        exit 1
    fi
    case $mode in
    floor | merge | lean | merge1 | lean1 | inline)
        if [ ! -s "$out/$mode.h" ] || [ ! -s "$out/$mode.cpp" ]; then
            die "${mode_label[$mode]} on $name exited 0 but did not write $out/$mode.h and $out/$mode.cpp"
        fi ;;
    dryrun | dryrun1)
        if compgen -G "$out/$mode.*" >/dev/null; then
            die "--dryrun on $name wrote output files"
        fi ;;
    esac
    local seconds kib
    read -r seconds kib <"$result"
    times[$mode]+="$seconds "
    [ "$kib" -le "${peak_kib[$name:$mode]:-0}" ] || peak_kib[$name:$mode]=$kib
}

# measure PROJECT: all modes, run after run side by side, so that drift of the machine affects
# every mode alike.
measure() {
    # run_mode reads entries and fills times through bash's dynamic scope.
    local name=$1 root=$workdir/projects/$1 mode
    local -a entries
    local -A times=()
    mapfile -t entries <"$root.entries"
    input_bytes[$name]=$(project_bytes "$name")
    file_count[$name]=$(wc -l <"$root.files")
    projects+=("$name")
    echo "== measuring $name (${file_count[$name]} files, ${input_bytes[$name]} bytes, $runs runs)" >&2
    for ((run = 1; run <= runs; ++run)); do
        for mode in $modes; do
            run_mode "$name" "$mode"
        done
    done
    for mode in $modes; do
        median_s[$name:$mode]=$(tr ' ' '\n' <<<"${times[$mode]}" | grep . | median)
    done
}

for size in $sizes; do
    generate "wide-${size}mb" --size-mb "$size"
    measure "wide-${size}mb"
done
if [ "$chain_depth" -gt 0 ]; then
    generate "chain-$chain_depth" --chain "$chain_depth"
    chain_bytes=$(project_bytes "chain-$chain_depth")
    generate "wide-as-chain-$chain_depth" --size-bytes "$chain_bytes"
    # As many small files as the chain, shallow: the comparison shows what depth costs apart from
    # the number of files, and the row itself what many small files cost.
    generate "wide-as-chain-files-$chain_depth" --size-bytes "$chain_bytes" \
        --files "$(wc -l <"$workdir/projects/chain-$chain_depth.files")"
    measure "chain-$chain_depth"
    measure "wide-as-chain-$chain_depth"
    measure "wide-as-chain-files-$chain_depth"
fi

commit=$(git -C "$repo" describe --always --dirty 2>/dev/null || echo "an unknown commit")
cpu=$(grep -m 1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2- | sed 's/^ *//' || true)
echo "\`$unifold\` (checkout at $commit), ${cpu:-unknown CPU}, medians of $runs run(s), warm file cache."
echo
echo "| project | files | input MB | mode | median s | × floor | × \`wc -l\` | s per MB | peak RSS MiB | RSS MiB per input MB |"
echo "|---|---:|---:|---|---:|---:|---:|---:|---:|---:|"
for name in "${projects[@]}"; do
    mb=$(calc '%.6f' "${input_bytes[$name]} / 1000000")
    least=${median_s[$name:floor]} counted=${median_s[$name:wc]}
    for mode in $modes; do
        seconds=${median_s[$name:$mode]}
        kib=${peak_kib[$name:$mode]}
        printf '| %s | %s | %.1f | %s | %.3f | %s | %s | %.4f | %.1f | %.2f |\n' \
            "$name" "${file_count[$name]}" "$mb" "${mode_label[$mode]}" "$seconds" \
            "$(calc '%.2f' "$least > 0 ? $seconds / $least : 0")" \
            "$(calc '%.2f' "$counted > 0 ? $seconds / $counted : 0")" \
            "$(calc '%.6f' "$seconds / $mb")" "$(calc '%.3f' "$kib / 1024")" \
            "$(calc '%.6f' "$kib / 1024 / $mb")"
    done
done

echo
ordered=$(tr ' ' '\n' <<<"$sizes" | grep . | sort -n | uniq)
largest=$(tail -n 1 <<<"$ordered")
base=$(awk '$1 >= 10 { print; exit }' <<<"$ordered")
[ -n "$base" ] && [ "$base" != "$largest" ] || base=$(head -n 1 <<<"$ordered")
for mode in $unifold_modes; do
    line="- ${mode_label[$mode]}:"
    if [ "$base" != "$largest" ]; then
        small=wide-${base}mb big=wide-${largest}mb
        line+=" s per MB at $largest MB ÷ at $base MB = $(calc '%.2f' \
            "(${median_s[$big:$mode]} / ${input_bytes[$big]}) / (${median_s[$small:$mode]} / ${input_bytes[$small]})");"
    fi
    if [ "$chain_depth" -gt 0 ]; then
        chain=chain-$chain_depth wide=wide-as-chain-$chain_depth many=wide-as-chain-files-$chain_depth
        line+=" chain ÷ wide project of the same size, per MB = $(calc '%.2f' \
            "(${median_s[$chain:$mode]} / ${input_bytes[$chain]}) / (${median_s[$wide:$mode]} / ${input_bytes[$wide]})");"
        line+=" chain ÷ wide project of as many files, per MB = $(calc '%.2f' \
            "(${median_s[$chain:$mode]} / ${input_bytes[$chain]}) / (${median_s[$many:$mode]} / ${input_bytes[$many]})");"
    fi
    # The memory allowed: 1.5 bytes per input byte for a merge, 2 with every stage, plus 32 MiB.
    case $mode in lean*) per_byte=2 ;; *) per_byte=1.5 ;; esac
    worst=0
    for name in "${projects[@]}"; do
        ratio=$(calc '%.3f' "${peak_kib[$name:$mode]} * 1024 / ($per_byte * ${input_bytes[$name]} + 33554432)")
        worst=$(calc '%.3f' "$ratio > $worst ? $ratio : $worst")
    done
    echo "$line largest peak RSS ÷ ($per_byte × input + 32 MiB) = $worst."
done
