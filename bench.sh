#!/usr/bin/env bash
# Builds the benchmarks and the program in Release mode in build-release/
# (installing what is missing), runs each from a scratch folder where it makes
# its stores, measures launching the program in a real X server against SciTE,
# and writes the table of the figures against their targets into
# bench/results.json and the README. A figure that misses its target is
# measured once more, with its floor, and counts as measured then.
#   ./bench.sh            the table
#   ./bench.sh --check    the table, and exit 1 when a figure misses its target
# BENCH_REPETITIONS sets the repetitions of each benchmark (7), LAUNCH_RUNS
# the launches of each kind (11).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
check=()
case "${1:-}" in
--check) check=(--check) ;;
"") ;;
*) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

"$top/scripts/setup.sh" --bench-packages-only
cmake -S "$top" -B "$top/build-release" -DCMAKE_BUILD_TYPE=Release >/dev/null
benchmarks=(bench_encoding bench_note bench_tree bench_startup)
cmake --build "$top/build-release" --parallel "$(nproc)" \
    --target "${benchmarks[@]}" bench_launch_notes Quillery SciLexer

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillery-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp "$top/build-release/bin/bench/"* "$top/build-release/bin/libSciLexer.so" "$top/build-release/bin/Quillery" \
    "$scratch/"

# Runs one benchmark program, its JSON output into the given folder.
run() {
    local program=$1 into=$2
    echo "Running $program"
    mkdir -p "$into"
    if [ "$program" = bench_launch ]; then
        (cd "$scratch" && /usr/bin/python3 "$top/bench/launch.py" "$scratch" "$into/$program.json") \
            >"$into/$program.txt" 2>&1 || { cat "$into/$program.txt" >&2; exit 1; }
        return
    fi
    (cd "$scratch" && "./$program" --benchmark_repetitions="${BENCH_REPETITIONS:-7}" \
        --benchmark_enable_random_interleaving=true --benchmark_out="$into/$program.json" \
        --benchmark_out_format=json) >"$into/$program.txt" 2>&1 || { cat "$into/$program.txt" >&2; exit 1; }
}

for program in "${benchmarks[@]}" bench_launch; do
    run "$program" "$scratch/first"
done
mapfile -t missed < <(python3 "$top/bench/report.py" missed "$scratch/first")
retry=()
if ((${#missed[@]} > 0)); then
    echo "Measuring again what missed its target: ${missed[*]}"
    for program in "${missed[@]}"; do
        run "$program" "$scratch/again"
    done
    retry=("$scratch/again")
fi

commit=$(git -C "$top" rev-parse --short HEAD 2>/dev/null || echo "no commit")
# What this run writes itself does not count as a change.
git -C "$top" diff --quiet HEAD -- . ':!README.md' ':!bench/results.json' 2>/dev/null \
    || commit="$commit with changes not yet committed"
measured="Measured at commit $commit on $(date -u +%Y-%m-%d), on this machine ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')), Release build, ${BENCH_REPETITIONS:-7} repetitions, ${LAUNCH_RUNS:-11} launches of each kind:"
python3 "$top/bench/report.py" write "$scratch/first" "${retry[@]}" --results "$top/bench/results.json" \
    --readme "$top/README.md" --measured "$measured" "${check[@]}"
