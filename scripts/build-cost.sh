#!/bin/sh
# What a fresh `make test` build costs: a clean sanitized Debug build in a new
# folder, with ccache off, timed by /usr/bin/time; then the sum of the build
# steps' durations from its Ninja log (CPU seconds, as a proxy that holds at
# any -j) and its heaviest steps. A log of an earlier build can be summed the
# same way: scripts/build-cost.sh --log FILE.
#
#   scripts/build-cost.sh [FOLDER] [JOBS]     default build/cost, 3 jobs
set -eu

summarise() {
    # Ninja log v5: start, end (ms), mtime, output, hash; a step run twice
    # counts with its last run.
    awk -F'\t' 'NR > 1 { d[$4] = $2 - $1 }
        END {
            for (p in d) { total += d[p]; n++ }
            printf "steps %d, sum of step durations %.0f s\n", n, total / 1000
            for (p in d) printf "%9.1f %s\n", d[p] / 1000, p | "sort -rn | head -12"
        }' "$1"
}

if [ "${1:-}" = "--log" ]; then
    summarise "$2"
    exit 0
fi

folder=${1:-build/cost}
jobs=${2:-3}
rm -rf "$folder"
CCACHE_DISABLE=1 cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=ON \
    > /dev/null
CCACHE_DISABLE=1 /usr/bin/time -f 'CPU %U s user + %S s system, %e s wall' \
    ninja -C "$folder" -j "$jobs" > "$folder/build.log"
summarise "$folder/.ninja_log"
