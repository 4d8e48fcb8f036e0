#!/usr/bin/env bash
# Compiles source files on their own, outside the unity batches the build
# puts them in, so that a file leaning on a neighbour's includes or
# file-scope names fails here at once, not only in the file-by-file build of
# `make fuzz`. Each file is checked with the compile command of its batch
# (from the build's compile_commands.json), syntax only, without the
# precompiled headers of the test programs.
#
#   scripts/compile-alone.sh BUILD_DIR           the .cpp files changed since the
#                                                previous commit (committed or not),
#                                                and the .cpp beside each changed .h
#   scripts/compile-alone.sh BUILD_DIR FILE...   those files
#   scripts/compile-alone.sh BUILD_DIR --all     every file the build compiles
#
# JOBS sets how many compile at once (default: nproc). A file the build does
# not compile is left out. Fails when a file does not compile alone.
set -euo pipefail

build=${1:?usage: compile-alone.sh BUILD_DIR [--all | FILE...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)
database="$build/compile_commands.json"
[ -f "$database" ] || { echo "compile-alone: no $database (configure first)" >&2; exit 2; }
jobs=${JOBS:-$(nproc)}

# source <TAB> command, one line per file the build compiles: a batch's
# command stands for every file it includes.
table=$(mktemp)
trap 'rm -f "$table"' EXIT
awk -v q='"' '
  function unquote(line) {
    line = substr(line, index(line, ": " q) + 3)
    sub(/",?[[:space:]]*$/, "", line)
    gsub(/\\"/, q, line)
    gsub(/\\\\/, "\\", line)
    return line
  }
  /^[[:space:]]*"command": / { command = unquote($0) }
  /^[[:space:]]*"file": / {
    file = unquote($0)
    if (file ~ /\/Unity\/unity_[0-9]+_cxx\.cxx$/) {
      while ((getline included < file) > 0)
        if (included ~ /^#include "/) {
          sub(/^#include "/, "", included)
          sub(/"[[:space:]]*$/, "", included)
          print included "\t" command
        }
      close(file)
    } else {
      print file "\t" command
    }
  }' "$database" >"$table"

files=()
if [ "${1:-}" = "--all" ]; then
  mapfile -t files < <(cut -f1 "$table" | grep -E '\.(cpp|cc|cxx)$' | grep -v '/Unity/' | sort -u)
elif [ $# -gt 0 ]; then
  for f in "$@"; do files+=("$(realpath -m "$f")"); done
else
  if ! git -C "$root" rev-parse -q --verify HEAD~1 >/dev/null 2>&1; then
    echo "compile-alone: no previous commit here (a shallow or new clone): nothing to compare"
    exit 0
  fi
  while IFS= read -r f; do
    case "$f" in
      *.cpp) files+=("$root/$f") ;;
      *.h) [ -f "$root/${f%.h}.cpp" ] && files+=("$root/${f%.h}.cpp") ;;
    esac
  done < <(git -C "$root" diff --name-only --diff-filter=d HEAD~1 -- '*.cpp' '*.h' | sort -u)
fi

tasks=$(mktemp)
trap 'rm -f "$table" "$tasks"' EXIT
for f in ${files[@]+"${files[@]}"}; do
  line=$(awk -F'\t' -v f="$f" '$1 == f { print; exit }' "$table")
  [ -n "$line" ] && printf '%s\n' "$line" >>"$tasks"
done
count=$(wc -l <"$tasks")
if [ "$count" -eq 0 ]; then
  echo "compile-alone: no changed file the build compiles"
  exit 0
fi
echo "compile-alone: $count file(s), $jobs at once"

check_one() {
  local file=${1%%$'\t'*} command=${1#*$'\t'}
  # The batch's output and input give way to the one file; its precompiled
  # headers would hide what the file fails to include.
  command=$(sed -E -e 's/ -o [^ ]+//' -e 's/ -c [^ ]+$//' \
    -e 's/ -include [^ ]*cmake_pch[^ ]*\.hxx//g' -e 's/ -Winvalid-pch//g' <<<"$command")
  local output
  if ! output=$(cd "$COMPILE_ALONE_BUILD" && eval "$command -fsyntax-only \"\$file\"" 2>&1); then
    printf '%s\n' "$output"
    echo "compile-alone: does not compile on its own: ${file#"$COMPILE_ALONE_ROOT"/}"
    return 1
  fi
}
export -f check_one
export COMPILE_ALONE_BUILD="$build" COMPILE_ALONE_ROOT="$root"
if xargs -d '\n' -P "$jobs" -n 1 bash -c 'check_one "$1"' _ <"$tasks"; then
  echo "compile-alone: every file compiles on its own"
else
  echo "compile-alone: some files compile only in their batch (see above)" >&2
  exit 1
fi
