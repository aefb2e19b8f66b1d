#!/usr/bin/env bash
# The demo: what the core makes of a sample macro's options, the sample macro at work in a
# program, and one of its errors as the compiler reports it.
# Usage: examples/demo.sh BUILD_DIR
set -euo pipefail

build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

expand=$build/tools/expand/vornell-expand
lex=$build/vornell_macro/cpp/tokens/vornell-lex

heading() {
  printf '\n== %s\n\n' "$1"
}

# The sample macro's options, once they derive FromDeriveInput; the older example before that.
options=examples/describe/src/options.rs
grep -q 'derive(.*FromDeriveInput' "$options" || options=examples/options.rs

if [[ -x $expand ]]; then
  heading "vornell-expand $options: the implementation derived for a macro's options"
  # Exit 1 means the expansion holds compile errors, which are part of what there is to see.
  out=$("$expand" "$options") || [[ $? -eq 1 ]]
  if [[ -n $out ]]; then
    printf '%s\n' "$out"
  else
    echo "(FromDeriveInput generates nothing yet; the tokens it receives:)"
    echo
    "$lex" "$options"
  fi
else
  heading "vornell-lex $options: the tokens the derives receive"
  "$lex" "$options"
fi

heading "cargo run -p describe_app: the sample derive Describe at work"
cargo run --quiet -p describe_app

heading "cargo build -p describe_app --features misuse: a typo in #[describe(...)]"
if log=$(cargo build --quiet -p describe_app --features misuse 2>&1); then
  echo "demo: the misuse build was expected to fail" >&2
  exit 1
fi
# Cargo's closing line about the failed crate adds nothing to the compiler's message.
printf '%s\n' "$log" | grep -v '^error: could not compile'
