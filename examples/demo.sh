#!/usr/bin/env bash
# The demo: a sample macro's options as declared, the implementation the core derives for them,
# the sample macro at work in a program, and its errors as the compiler reports them.
# Usage: examples/demo.sh BUILD_DIR (vornell-expand built there)
set -euo pipefail

build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

expand=$build/tools/expand/vornell-expand
options=examples/describe/src/options.rs
# Of a longer expansion, the start (header, slots, the attribute loop up to its first option) and
# the end (the checks and the record built) are shown; the middle repeats the first option's way.
head_lines=31
tail_lines=14

heading() {
  printf '\n== %s\n\n' "$1"
}

heading "$options: the options of the sample derive Describe"
cat "$options"

heading "vornell-expand $options: the implementation derived for them"
# vornell-expand formats with rustfmt when it is on PATH (it comes with the toolchain) and
# prints the tokens unformatted otherwise. Exit 1 means the expansion holds compile errors,
# which are part of what there is to see.
expansion=$("$expand" "$options") || [[ $? -eq 1 ]]
if ! command -v rustfmt >/dev/null; then
  echo "(rustfmt is not on PATH: the tokens as printed, folded at spaces)"
  echo
  expansion=$(printf '%s\n' "$expansion" | fold -s -w 100)
fi
total=$(printf '%s\n' "$expansion" | wc -l)
if ((total > head_lines + tail_lines + 1)); then
  printf '%s\n' "$expansion" | head -n "$head_lines"
  printf '\n    // ... %d lines left out ...\n\n' $((total - head_lines - tail_lines))
  printf '%s\n' "$expansion" | tail -n "$tail_lines"
else
  printf '%s\n' "$expansion"
fi

heading "cargo run -p describe_app: the sample derive at work"
cargo run --quiet -p describe_app

heading "cargo build -p describe_app --features misuse: three mistakes, as rustc reports them"
if log=$(cargo build --quiet -p describe_app --features misuse 2>&1); then
  echo "demo: the misuse build was expected to fail" >&2
  exit 1
fi
# Cargo's closing line about the failed crate adds nothing to the compiler's messages.
printf '%s\n' "$log" | grep -v '^error: could not compile'
