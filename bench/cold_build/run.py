#!/usr/bin/env python3
"""A user's cold build: the macro crate of tests/package_user from the packages, beside the same
macro on deluxe (a pure-Rust peer, bench/cold_build/deluxe_user), in one run.

Each build starts from a fresh target directory, with the dependencies already fetched, and runs
`cargo build --jobs 2` (the dev profile a user's first build gets). Reported per crate, as the
median of --repeat builds:

  wall      seconds until the crate is built
  cpu       user + system seconds of every process of the build
  target    size of the target directory afterwards
  .so       size of the proc-macro shared objects the build made (the user's macro, and for
            vornell the vornell_macro it loads)

A third line, `vornell_macro alone`, builds just the proc-macro crate from its package: the
C++ core with the cc crate and the Rust adapter. With --old-rev REV, a fourth builds the user
crate against the repository as of REV through a path dependency, as a git dependency would
(the way users got vornell before it was packaged).

Usage: bench/cold_build/run.py [--repeat 3] [--jobs 2] [--out DIR] [--old-rev REV]
HOST_CXX, CXX and CXXFLAGS are passed on to the builds as set.
"""

import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def run(args, cwd, env=None):
    done = subprocess.run(args, cwd=cwd, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"bench: {' '.join(map(str, args))} failed:\n{done.stderr[-4000:]}")
    return done


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def tree_bytes(path):
    return sum(p.stat().st_size for p in path.rglob("*") if p.is_file() and not p.is_symlink())


def copy_crate(source, dest, cargo_config=None):
    shutil.copytree(source, dest, ignore=shutil.ignore_patterns("target"))
    if cargo_config is not None:
        (dest / ".cargo").mkdir()
        (dest / ".cargo" / "config.toml").write_text(cargo_config)
    return dest


def cold_build(crate, target, jobs, package=None):
    """Seconds of wall and CPU time, bytes of target directory and of proc-macro objects."""
    if target.exists():
        shutil.rmtree(target)
    # A first build has no compiler cache to hit (the build before the packages ran CMake,
    # which uses ccache when it finds it).
    env = dict(os.environ, CARGO_TARGET_DIR=str(target), CARGO_INCREMENTAL="0", CCACHE_DISABLE="1")
    args = ["cargo", "build", "--quiet", "--jobs", str(jobs)]
    if package:
        args += ["-p", package]
    cpu = children_cpu()
    start = time.perf_counter()
    run(args, crate, env)
    wall = time.perf_counter() - start
    cpu = children_cpu() - cpu
    objects = {p.name.split("-")[0]: p.stat().st_size for p in (target / "debug" / "deps").glob("*.so")}
    return wall, cpu, tree_bytes(target), objects


def old_checkout(rev, out):
    """The repository as of REV, unpacked, and a cargo configuration that points `vornell` there."""
    tree = out / f"old-{rev}"
    if tree.exists():
        shutil.rmtree(tree)
    tree.mkdir(parents=True)
    archive = subprocess.run(["git", "-C", str(ROOT), "archive", rev], capture_output=True, check=True)
    subprocess.run(["tar", "-x", "-C", str(tree)], input=archive.stdout, check=True)
    return f'[patch.crates-io]\nvornell = {{ path = "{tree / "vornell"}" }}\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--out", default=str(ROOT / "target-bench-cold-build"))
    parser.add_argument("--old-rev", help="also build against the repository as of this revision")
    args = parser.parse_args()

    out = Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    print("bench: packaging vornell_macro and vornell ...", flush=True)
    run(["bash", str(ROOT / "scripts" / "unpack_packages.sh"), str(out / "packages")], ROOT)
    patch = (out / "packages" / "patch.toml").read_text()

    crates = out / "crates"
    if crates.exists():
        shutil.rmtree(crates)
    user = ROOT / "tests" / "package_user"
    cases = [
        ("vornell (packages)", copy_crate(user, crates / "vornell", patch), None),
        ("vornell_macro alone", crates / "vornell", "vornell_macro"),
        ("deluxe", copy_crate(ROOT / "bench" / "cold_build" / "deluxe_user", crates / "deluxe"), None),
    ]
    if args.old_rev:
        old = copy_crate(user, crates / "old", old_checkout(args.old_rev, out))
        cases.append((f"vornell at {args.old_rev}", old, None))
    for _, crate, _ in cases:
        run(["cargo", "fetch", "--quiet"], crate)

    results = {}
    for name, crate, package in cases:
        runs = []
        for _ in range(args.repeat):
            runs.append(cold_build(crate, out / "target", args.jobs, package))
            print(f"  {name}: {runs[-1][0]:.1f} s", flush=True)
        results[name] = runs
    shutil.rmtree(out / "target", ignore_errors=True)

    print()
    print(f"cold `cargo build --jobs {args.jobs}`, median of {args.repeat}")
    print(f"{'crate':>22} {'wall s':>7} {'cpu s':>7} {'target MB':>10}  proc-macro objects (MB)")
    deluxe_wall = statistics.median(r[0] for r in results["deluxe"])
    for name, runs in results.items():
        wall = statistics.median(r[0] for r in runs)
        cpu = statistics.median(r[1] for r in runs)
        size = statistics.median(r[2] for r in runs) / 1e6
        objects = ", ".join(f"{k} {v / 1e6:.1f}" for k, v in sorted(runs[-1][3].items()))
        print(f"{name:>22} {wall:7.1f} {cpu:7.1f} {size:10.0f}  {objects}")
    vornell_wall = statistics.median(r[0] for r in results["vornell (packages)"])
    print(f"\nvornell / deluxe, wall: {vornell_wall / deluxe_wall:.2f}x")


if __name__ == "__main__":
    main()
