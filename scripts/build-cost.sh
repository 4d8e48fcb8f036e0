#!/bin/sh
# What a fresh `make test` build costs: a clean sanitized Debug build in a new
# folder, with ccache off, timed by /usr/bin/time; the peak memory of the
# build (the resident memory of all its processes together, sampled every
# half second from /proc, so a peak shorter than that may be missed); then the
# sum of the build steps' durations from its Ninja log (CPU seconds, as a
# proxy that holds at any -j) and its heaviest steps. A log of an earlier
# build can be summed the same way: scripts/build-cost.sh --log FILE.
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

# The resident memory (KB) of process $1 and all its descendants: a shared
# page counts once per process that maps it, as the kernel counts it when it
# runs out. A process that ends while being read is left out.
tree_rss() {
    cat /proc/[0-9]*/stat 2>/dev/null | awk -v root="$1" -v page_kb="$page_kb" '
        {
            # pid (comm) state ppid ... rss: the name may hold spaces.
            rest = substr($0, match($0, /\) /) + 2)
            split(rest, f, " ")
            pid = $1 + 0
            parent[pid] = f[2] + 0
            rss[pid] = f[22] * page_kb
        }
        END {
            for (p in parent) {
                q = p + 0
                while (q > 1 && q != root) q = parent[q]
                if (q == root) total += rss[p]
            }
            print total + 0
        }'
}

if [ "${1:-}" = "--log" ]; then
    summarise "$2"
    exit 0
fi

folder=${1:-build/cost}
jobs=${2:-3}
page_kb=$(($(getconf PAGESIZE) / 1024))
rm -rf "$folder"
CCACHE_DISABLE=1 cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=ON \
    > /dev/null
(
    rc=0
    CCACHE_DISABLE=1 /usr/bin/time -f 'CPU %U s user + %S s system, %e s wall' \
        ninja -C "$folder" -j "$jobs" > "$folder/build.log" || rc=$?
    echo "$rc" > "$folder/build.rc"
) &
build=$!
peak=0
while [ ! -e "$folder/build.rc" ]; do
    kb=$(tree_rss "$build")
    [ "$kb" -le "$peak" ] || peak=$kb
    sleep 0.5
done
wait "$build" || true
rc=$(cat "$folder/build.rc")
[ "$rc" -eq 0 ] || { echo "build failed ($rc), see $folder/build.log" >&2; exit "$rc"; }
total_kb=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
awk -v peak="$peak" -v total="$total_kb" 'BEGIN {
    printf "peak memory %.1f GB (%.0f %% of the machine'"'"'s %.1f GB)\n",
        peak / 1048576, 100 * peak / total, total / 1048576 }'
summarise "$folder/.ninja_log"
