#!/usr/bin/env python3
"""vornell's derives beside their peers in the compiler: check time, output size, parse speed.

Generates a cargo workspace of its own (default: target-bench-compiler/ at the repository
root) with one library crate per (variant, size): the same option structs of N fields (a
default, a rename, an optional value, a repeated value, in turn), under one of these derives:

  none        the structs without any derive: the baseline every figure is taken over
  syn_empty   a syn 2 derive that parses its input and emits an empty impl: the yardstick
  vornell     `vornell::FromDeriveInput` (the attribute `#[bench(...)]`)
  vornell_fm  `vornell::FromMeta`
  deluxe      `deluxe::ParseAttributes` (a peer)
  structmeta  `structmeta::StructMeta` (a peer)

Every proc-macro crate is built the way its users get it: by cargo at its default profile
(vornell's C++ core as vornell_macro/build.rs compiles it). Figures per derive:

  ms       (CPU time of `cargo rustc --profile check` of the crate - that of the `none` crate)
           / derives; the median of --repeat runs (one run where a check takes over 30 s)
  KB       (size of the crate's expansion, `-Z unpretty=expanded` - that of `none`) / derives
  K instr  instructions per call, under callgrind, of the generated parser reading one
           declaration whose attribute sets every field, in a binary built at opt-level 0 as a
           user's macro is (sizes up to --runtime-max fields)

Usage: bench/compiler/run.py [--sizes 10,100,1000,10000] [--derives 200] [--max-fields 10000]
                             [--repeat 3] [--variants ...] [--runtime-max 100] [--out DIR]
The largest structs come in fewer derives (at most --max-fields fields per crate), so that a
run takes minutes rather than hours.
"""

import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
VARIANTS = ["none", "syn_empty", "vornell", "vornell_fm", "deluxe", "structmeta"]
SLOW_CHECK = 30.0


def manifest(name, deps, proc_macro=False, binary=False):
    lines = ["[package]", f'name = "{name}"', 'version = "0.0.0"', 'edition = "2021"',
             "publish = false", ""]
    if proc_macro:
        lines += ["[lib]", "proc-macro = true", ""]
    if binary:
        lines += ["[[bin]]", f'name = "{name}"', 'path = "src/main.rs"', ""]
    lines += ["[dependencies]"] + deps
    return "\n".join(lines) + "\n"


SYN_EMPTY = """use proc_macro::TokenStream;

#[proc_macro_derive(SynEmpty, attributes(vornell))]
pub fn syn_empty(input: TokenStream) -> TokenStream {
    let input = syn::parse_macro_input!(input as syn::DeriveInput);
    let ident = &input.ident;
    let (impl_generics, type_generics, where_clause) = input.generics.split_for_impl();
    quote::quote!(impl #impl_generics #ident #type_generics #where_clause {}).into()
}
"""

DEPENDENCIES = [
    f'vornell = {{ path = "{ROOT / "vornell"}" }}',
    'syn = { version = "2", features = ["full", "extra-traits"] }',
    'deluxe = "0.5"',
    'structmeta = "0.3"',
    'syn_empty = { path = "../../syn_empty" }',
]


def field(variant, index):
    """One field: a default, a rename, an optional value, a repeated value, in turn."""
    kind = index % 4
    if variant == "structmeta":
        return [
            f"    pub f{index}: Option<syn::LitInt>,\n",
            f'    #[struct_meta(name = "name_{index}")]\n    pub f{index}: syn::LitStr,\n',
            f"    pub f{index}: Option<syn::LitBool>,\n",
            f"    pub f{index}: structmeta::NameArgs<Vec<syn::LitStr>>,\n",
        ][kind]
    tool = {"deluxe": "deluxe"}.get(variant, "vornell")
    rename = f"name_{index}" if variant == "deluxe" else f'"name_{index}"'
    repeated = "append" if variant == "deluxe" else "multiple"
    options = ["default", f"rename = {rename}", None, repeated][kind]
    kinds = ["u32", "String", "Option<bool>", "Vec<String>"]
    helper = f"    #[{tool}({options})]\n" if options and variant != "none" else ""
    return f"{helper}    pub f{index}: {kinds[kind]},\n"


def declaration(variant, number, fields):
    derive = {
        "none": "",
        "syn_empty": "#[derive(syn_empty::SynEmpty)]\n",
        "vornell": "#[derive(vornell::FromDeriveInput)]\n#[vornell(attributes(bench))]\n",
        "vornell_fm": "#[derive(vornell::FromMeta)]\n",
        "deluxe": "#[derive(deluxe::ParseAttributes)]\n#[deluxe(attributes(bench))]\n",
        "structmeta": "#[derive(structmeta::StructMeta)]\n",
    }[variant]
    body = "".join(field(variant, i) for i in range(fields))
    return f"/// Options number {number}.\n{derive}pub struct S{number} {{\n{body}}}\n\n"


def attribute(variant, fields):
    """The one attribute that the run-time parse reads: every field set once or twice."""
    items = []
    for index in range(fields):
        kind = index % 4
        if kind == 0:
            items.append(f"f{index} = {index}")
        elif kind == 1:
            items.append(f'name_{index} = "v{index}"')
        elif kind == 2:
            items.append(f"f{index} = true")
        elif variant == "structmeta":
            items.append(f'f{index}("a", "b")')
        else:
            items.append(f'f{index} = "a", f{index} = "b"')
    return f"#[bench({', '.join(items)})]"


RUNTIME_MAIN = """use std::hint::black_box;

{declaration}
fn main() {{
    let calls: usize = std::env::args().nth(1).and_then(|n| n.parse().ok()).unwrap_or(1);
    let input: syn::DeriveInput = syn::parse_str({source}).unwrap();
    for _ in 0..calls {{
        let parsed = {call};
        black_box(parsed.is_ok());
    }}
}}
"""

RUNTIME_CALL = {
    "vornell": "<S0 as vornell::FromDeriveInput>::from_derive_input(black_box(&input))",
    "vornell_fm": "<S0 as vornell::FromMeta>::from_meta(black_box(&input.attrs[0].meta))",
    "deluxe": "deluxe::parse_attributes::<_, S0>(black_box(&input))",
    "structmeta": "black_box(&input.attrs[0]).parse_args::<S0>()",
}


def write_crate(path, cargo_toml, file_name, source):
    (path / "src").mkdir(parents=True)
    (path / "Cargo.toml").write_text(cargo_toml)
    (path / "src" / file_name).write_text(source)


def generate(out, variants, sizes, counts, runtime_sizes):
    # The build tree stays, so that a second run rebuilds only what changed.
    for old in ("cases", "runtime", "syn_empty"):
        shutil.rmtree(out / old, ignore_errors=True)
    write_crate(out / "syn_empty", manifest("syn_empty", DEPENDENCIES[1:2] + ['quote = "1"'],
                                            proc_macro=True), "lib.rs", SYN_EMPTY)
    members, cases, runtimes = ["syn_empty"], [], []
    for size in sizes:
        for variant in variants:
            name = f"{variant}_{size}"
            parts = ["#![allow(dead_code)]\n\n"]
            parts += [declaration(variant, number, size) for number in range(counts[size])]
            write_crate(out / "cases" / name, manifest(name, DEPENDENCIES), "lib.rs", "".join(parts))
            members.append(f"cases/{name}")
            cases.append((variant, size, name))
            if variant in RUNTIME_CALL and size in runtime_sizes:
                name = f"runtime_{variant}_{size}"
                source = attribute(variant, size) + "\nstruct Input;"
                main = RUNTIME_MAIN.format(declaration=declaration(variant, 0, size),
                                           source=json.dumps(source), call=RUNTIME_CALL[variant])
                write_crate(out / "runtime" / name, manifest(name, DEPENDENCIES, binary=True),
                            "main.rs", main)
                members.append(f"runtime/{name}")
                runtimes.append((variant, size, name))
    listed = ", ".join(f'"{member}"' for member in members)
    (out / "Cargo.toml").write_text(
        f'[workspace]\nresolver = "2"\nmembers = [{listed}]\n\n'
        "[profile.dev]\nopt-level = 0\ndebug = false\nincremental = false\n"
    )
    if (ROOT / "Cargo.lock").exists():
        shutil.copy(ROOT / "Cargo.lock", out / "Cargo.lock")
    return cases, runtimes


def cargo(out, *args, timeout=None):
    # One environment for every call, so that cargo never rebuilds the dependencies between them.
    env = dict(os.environ, CARGO_INCREMENTAL="0", RUSTC_BOOTSTRAP="1")
    try:
        return subprocess.run(["cargo", *args], cwd=out, env=env, capture_output=True, text=True,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def cpu_seconds(run):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = run()
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return done, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def check_seconds(out, name, repeat, timeout):
    """The median CPU seconds of the check, or None when it fails or runs out of time."""
    lib = out / "cases" / name / "src" / "lib.rs"
    times = []
    for _ in range(repeat):
        os.utime(lib)
        done, seconds = cpu_seconds(
            lambda: cargo(out, "rustc", "--quiet", "-p", name, "--profile", "check",
                          timeout=timeout))
        if done is None or done.returncode != 0:
            why = "timed out" if done is None else done.stderr.strip().splitlines()[-1:]
            print(f"bench: cargo check -p {name} failed: {why}", flush=True)
            return None
        times.append(seconds)
        if seconds > SLOW_CHECK:
            break
    return statistics.median(times)


def expanded_bytes(out, name, timeout):
    done = cargo(out, "rustc", "--quiet", "-p", name, "--profile", "check", "--",
                 "-Z", "unpretty=expanded", timeout=timeout)
    if done is None or done.returncode != 0:
        return None
    return len(done.stdout.encode())


def instructions(binary, calls):
    done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                           str(binary), str(calls)], capture_output=True, text=True)
    for line in done.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    sys.exit(f"bench: callgrind of {binary} failed:\n{done.stderr[-2000:]}")


def per_call_instructions(out, name):
    binary = out / "target" / "debug" / name
    return (instructions(binary, 21) - instructions(binary, 1)) / 20


def over_baseline(table, variant, size, scale):
    if table.get((variant, size)) is None or table.get(("none", size)) is None:
        return None
    return (table[(variant, size)] - table[("none", size)]) * scale


def cell(value, width, digits):
    return f"{value:{width}.{digits}f}" if value is not None else f"{'-':>{width}}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sizes", default="10,100,1000,10000")
    parser.add_argument("--derives", type=int, default=200)
    parser.add_argument("--max-fields", type=int, default=10000)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--variants", default=",".join(VARIANTS))
    parser.add_argument("--runtime-max", type=int, default=100)
    parser.add_argument("--timeout", type=float, default=900.0,
                        help="seconds before a check counts as failed")
    parser.add_argument("--out", default=str(ROOT / "target-bench-compiler"))
    args = parser.parse_args()

    sizes = [int(s) for s in args.sizes.split(",")]
    variants = ["none"] + [v for v in args.variants.split(",") if v != "none"]
    counts = {n: max(1, min(args.derives, args.max_fields // n)) for n in sizes}
    out = Path(args.out)
    cases, runtimes = generate(out, variants, sizes, counts,
                               [n for n in sizes if n <= args.runtime_max])

    print("bench: building the dependencies and the run-time binaries ...", flush=True)
    warm = cargo(out, "build", "--quiet", *[a for _, _, n in runtimes for a in ("-p", n)])
    if runtimes and warm.returncode != 0:
        sys.exit(f"bench: the run-time binaries do not build:\n{warm.stderr[-4000:]}")
    warm = cargo(out, "check", "--quiet", "-p", "syn_empty", "-p", f"none_{sizes[0]}")
    if warm.returncode != 0:
        sys.exit(f"bench: the dependencies do not build:\n{warm.stderr[-4000:]}")

    check, size_of, instr = {}, {}, {}
    for variant, size, name in cases:
        check[(variant, size)] = check_seconds(out, name, args.repeat, args.timeout)
        size_of[(variant, size)] = expanded_bytes(out, name, args.timeout)
        seconds = check[(variant, size)]
        shown = f"{seconds:8.3f} s" if seconds is not None else "failed"
        print(f"  {name:>18}: {counts[size]:>4} derives, check {shown}", flush=True)
    for variant, size, name in runtimes:
        instr[(variant, size)] = per_call_instructions(out, name)

    print()
    print("per derive, over the `none` crate: check ms (CPU), expansion KB; run-time parse of")
    print("one declaration: K instructions per call at opt-level 0")
    print(f"{'fields':>7} {'derives':>7}  {'variant':<11} {'ms':>10} {'ms/field':>9} {'KB':>9} "
          f"{'K instr':>9}")
    for size in sizes:
        for variant in variants[1:]:
            ms = over_baseline(check, variant, size, 1e3 / counts[size])
            kb = over_baseline(size_of, variant, size, 1e-3 / counts[size])
            k = instr.get((variant, size))
            per_field = ms / size if ms is not None else None
            print(f"{size:>7} {counts[size]:>7}  {variant:<11} {cell(ms, 10, 2)} "
                  f"{cell(per_field, 9, 4)} {cell(kb, 9, 1)} {cell(k and k / 1e3, 9, 1)}")


if __name__ == "__main__":
    main()
