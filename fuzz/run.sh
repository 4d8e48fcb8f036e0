#!/usr/bin/env bash
# Runs every fuzz target of a `make fuzz` build for FUZZ_S seconds, at most
# FUZZ_PARALLEL at once, then prints each target's executions per second,
# coverage and corpus size. New inputs go to <build>/corpus/<target>/ (the
# seeds of fuzz/corpus/<target>/ are read, never written); a finding goes to
# <build>/findings/<target>/ and makes the run fail. Once its fault is fixed,
# copy the finding into fuzz/corpus/<target>/ so `make test` replays it.
#   fuzz/run.sh <build folder> [target...]
set -euo pipefail

build=${1:?usage: fuzz/run.sh <build folder> [target...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
seconds=${FUZZ_S:-60}
parallel=${FUZZ_PARALLEL:-4}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$here"/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

run_one() {
  local target=$1
  local corpus=$build/corpus/$target findings=$build/findings/$target
  mkdir -p "$corpus" "$findings" "$build/logs"
  local dict=()
  # The AMF markers and keys help every target whose input is AMF3.
  case $target in
    amf | amfcontext | events | door | templates | expressions | filecache | settings | frames | datafiles) dict=(-dict="$here/amf.dict") ;;
    plist | spriteframes) dict=(-dict="$here/plist.dict") ;;
    fnt) dict=(-dict="$here/fnt.dict") ;;
  esac
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
    "$corpus" "$here/corpus/$target" >"$build/logs/$target.log" 2>&1
}
export -f run_one
export build here seconds

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} || status=$?

printf '%-12s %10s %8s %8s %s\n' target exec/s cov corpus result
for target in "${targets[@]}"; do
  log=$build/logs/$target.log
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  execs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
  rate=$((execs / (seconds > 0 ? seconds : 1)))
  files=$(find "$build/corpus/$target" "$here/corpus/$target" -type f | wc -l)
  found=$(find "$build/findings/$target" -type f | wc -l)
  result=ok
  [ "$found" -eq 0 ] || result="$found finding(s) in $build/findings/$target"
  printf '%-12s %10s %8s %8s %s\n' "$target" "$rate" "${cov:-?}" "$files" "$result"
  [ "$found" -eq 0 ] || status=1
done
exit $status
