#!/usr/bin/env bash
# Installs the Debian packages the project builds with, only those that are missing.
# Idempotent: a machine that has everything is left alone.
set -euo pipefail

packages=(
  cmake ninja-build g++-12 make ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! command -v cargo >/dev/null 2>&1; then
  echo "setup: cargo is missing; install Rust (stable) first" >&2
  exit 1
fi

if ! cargo clippy --version >/dev/null 2>&1; then
  echo "setup: installing clippy"
  rustup component add clippy
fi
