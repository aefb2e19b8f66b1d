#!/usr/bin/env bash
# Runs every fuzz target for a short while from the committed seeds, all at once. Fails when one
# of them finds a crash, a leak, a timeout or a run out of memory, and keeps the input that did it
# in BUILD/fuzz-smoke-artifacts.
#
#   smoke.sh BUILD [SECONDS]
set -euo pipefail
build=${1:?usage: smoke.sh BUILD [SECONDS]}
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The committed seed folder of each target: texts for the lexer and the parser.
seeds_of() {
  case $1 in
    fuzz_derive) echo "$here/seeds/derive" ;;
    fuzz_bridge_buffer) echo "$here/seeds/bridge_buffer" ;;
    *) echo "$here/seeds/text" ;;
  esac
}

# Only the targets that read texts get the dictionary.
options_of() {
  if [ "$1" != fuzz_bridge_buffer ]; then echo "-dict=$here/vornell.dict"; fi
}

names=()
pids=()
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  mkdir -p "$scratch/$name/corpus"
  # New inputs go to the scratch corpus, never into the committed seeds. Every input runs in a
  # fraction of a second; the timeout is generous so that a busy machine does not fail the run.
  # shellcheck disable=SC2046
  "$target" $(options_of "$name") -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$scratch/$name/" \
    "$scratch/$name/corpus" "$(seeds_of "$name")" >"$scratch/$name/log" 2>&1 &
  names+=("$name")
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$name/log")
    echo "fuzz-smoke: $name: ${runs:-?} runs, no finding"
  else
    failed=1
    echo "fuzz-smoke: $name FAILED" >&2
    tail -n 60 "$scratch/$name/log" >&2
    mkdir -p "$build/fuzz-smoke-artifacts"
    find "$scratch/$name" -maxdepth 1 -type f ! -name log -exec cp {} "$build/fuzz-smoke-artifacts/" \;
    echo "fuzz-smoke: the input is kept in $build/fuzz-smoke-artifacts" >&2
  fi
done
exit "$failed"
