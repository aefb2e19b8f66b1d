#!/usr/bin/env bash
# Makes the crate of the README's first use: every fenced block of its "Using it" section whose
# first line names a file (`# Cargo.toml`, `// src/lib.rs`, ...) is written, as it stands, to
# that file below DIR. Fails when the section names no Cargo.toml or no src/lib.rs.
#
# Usage: scripts/readme_crate.sh README DIR (DIR is made anew)
set -euo pipefail

readme="${1:?usage: readme_crate.sh README DIR}"
dir="${2:?usage: readme_crate.sh README DIR}"
rm -rf "$dir"
mkdir -p "$dir"

in_section=false
in_block=false
file=
while IFS= read -r line; do
  if ! $in_block && [[ $line == '## '* ]]; then
    [[ $line == '## Using it' ]] && in_section=true || in_section=false
    continue
  fi
  $in_section || continue
  if [[ $line == '```'* ]]; then
    if $in_block; then in_block=false; file=; else in_block=true; file=first; fi
    continue
  fi
  $in_block || continue
  if [[ $file == first ]]; then
    file=
    if [[ $line =~ ^(#|//)\ ([A-Za-z0-9_./-]+\.(toml|rs))$ ]]; then
      file="${BASH_REMATCH[2]}"
      mkdir -p "$dir/$(dirname "$file")"
      : > "$dir/$file"
    fi
  fi
  if [[ -n $file ]]; then
    printf '%s\n' "$line" >> "$dir/$file"
  fi
done < "$readme"

for needed in Cargo.toml src/lib.rs; do
  if [ ! -f "$dir/$needed" ]; then
    echo "readme crate: the \"Using it\" section of $readme has no block for $needed" >&2
    exit 1
  fi
done
