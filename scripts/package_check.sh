#!/usr/bin/env bash
# Builds and tests two macro crates of a user against the packages of vornell and vornell_macro
# alone, as a user of the registry gets them: packaged, unpacked, in a fresh target directory,
# with CMake, Ninja and Python off the PATH. A package that misses a file, or a build script that
# needs more than a C++20 compiler, fails here. The crates: tests/package_user, and the first use
# that README.md shows, made from its snippets as they stand.
#
# Usage: scripts/package_check.sh SCRATCH_DIR [JOBS]
# The C++ compiler is clang++-14 unless PACKAGE_CXX names another (the workspace's own cargo
# builds use the default c++, so that both compilers are tried).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="${1:?usage: package_check.sh SCRATCH_DIR [JOBS]}"
jobs="${2:-2}"
cxx="${PACKAGE_CXX:-clang++-14}"

mkdir -p "$scratch"
scratch="$(cd "$scratch" && pwd)"

bash "$root/scripts/unpack_packages.sh" "$scratch"

mkdir "$scratch/user"
cp -R "$root/tests/package_user/." "$scratch/user/"
rm -rf "$scratch/user/target"

# The README's crate resolves to the versions that package_user locks, so that no newer release
# is looked for. The scratch directory lies inside the repository's workspace: an empty
# [workspace] table after the pasted text keeps the crate out of it, as in package_user's own.
bash "$root/scripts/readme_crate.sh" "$root/README.md" "$scratch/readme"
cp "$root/tests/package_user/Cargo.lock" "$scratch/readme/"
printf '\n[workspace]\n' >> "$scratch/readme/Cargo.toml"

mkdir "$scratch/hidden"
for tool in cmake ninja python python3; do
  printf '#!/bin/sh\necho "package check: %s is not available to a user build" >&2\nexit 127\n' \
    "$tool" > "$scratch/hidden/$tool"
  chmod +x "$scratch/hidden/$tool"
done

# Tests the crate in DIR, with the packages patched in, the tools hidden and one target
# directory for both crates (the second reuses the packages' build). Extra cargo flags follow.
test_crate() {
  local dir="$1"
  shift
  mkdir "$dir/.cargo"
  cp "$scratch/patch.toml" "$dir/.cargo/config.toml"
  (
    cd "$dir"
    PATH="$scratch/hidden:$PATH" HOST_CXX="$cxx" CARGO_TARGET_DIR="$scratch/target" \
      cargo test --jobs "$jobs" "$@"
  )
}

touch "$scratch/started"
test_crate "$scratch/user"
# Offline: the README's crate needs no crate that the first one did not fetch.
test_crate "$scratch/readme" --offline

# The build script writes only below OUT_DIR, never into its own package.
written="$(find "$scratch/packages" -newer "$scratch/started")"
if [ -n "$written" ]; then
  echo "package check: the build wrote into the packages:" >&2
  echo "$written" >&2
  exit 1
fi

# The C++ that the proc-macro links holds no debug sections (the Rust standard library's own
# come with the toolchain).
archives=("$scratch"/target/debug/build/vornell_macro-*/out/libvornell_bridge.a)
if [ ! -e "${archives[0]}" ]; then
  echo "package check: no libvornell_bridge.a below $scratch/target" >&2
  exit 1
fi
for archive in "${archives[@]}"; do
  if readelf -S --wide "$archive" | grep -Eq '^ *\[ *[0-9]+\] \.debug_'; then
    echo "package check: $archive holds debug sections" >&2
    exit 1
  fi
done
echo "package check: the packages build and pass the tests of the user crate and of the README's first use"
