#!/usr/bin/env bash
# Packages vornell_macro and vornell as `cargo package` gives them to the registry, unpacks them
# into DIR/packages, and writes DIR/patch.toml: the cargo configuration that resolves `vornell`
# and vornell's own dependency on `vornell_macro` to the unpacked packages.
#
# Usage: scripts/unpack_packages.sh DIR (DIR is made anew)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:?usage: unpack_packages.sh DIR}"
rm -rf "$dir"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"

# Verifying each package would compile the C++ once more; what builds from the unpacked
# packages afterwards verifies them.
cargo package --quiet --no-verify --allow-dirty -p vornell_macro -p vornell \
  --manifest-path "$root/Cargo.toml" --target-dir "$dir/target-package"
mkdir "$dir/packages"
for crate in "$dir"/target-package/package/*.crate; do
  tar -xzf "$crate" -C "$dir/packages"
done
version="$(sed -n 's/^version = "\(.*\)"$/\1/p' "$root/Cargo.toml" | head -n 1)"

cat > "$dir/patch.toml" <<TOML
[patch.crates-io]
vornell = { path = "$dir/packages/vornell-$version" }
vornell_macro = { path = "$dir/packages/vornell_macro-$version" }
TOML
