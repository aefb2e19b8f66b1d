#!/usr/bin/env bash
# Source-based coverage of option reading and code generation by a corpus of the whole-derive
# fuzz target: builds the target with coverage mapping, runs the corpus once and reports the
# functions, lines and regions of the core's options/ and codegen/ folders.
#
#   coverage.sh BUILD CORPUS_FOLDER...
set -euo pipefail
build=${1:?usage: coverage.sh BUILD CORPUS_FOLDER...}
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
jobs=${JOBS:-4}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNELL_FUZZ=ON \
  -DVORNELL_TESTS=OFF -DVORNELL_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_derive

profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT
scratch="$profiles/scratch"
mkdir -p "$scratch"
LLVM_PROFILE_FILE="$profiles/run.profraw" "$build/fuzz/fuzz_derive" -runs=0 -rss_limit_mb=4096 \
  "$scratch" "$@" >/dev/null 2>&1
llvm-profdata-14 merge -sparse "$profiles/run.profraw" -o "$build/fuzz_derive.profdata"
# The file names in the mapping may be relative (ccache rewrites them), so the report keeps the
# files by their path below the core's src/.
llvm-cov-14 export -summary-only "$build/fuzz/fuzz_derive" -instr-profile="$build/fuzz_derive.profdata" |
  python3 "$here/coverage_summary.py" options codegen
