#!/usr/bin/env python3
"""The FromDeriveInput derive inside the compiler: cost per call and per field.

Generates a cargo workspace of its own (default: target-bench-compiler/ at the repository
root) with one library crate per (variant, size): the same structs of N fields, each with a few
options, under one of these derives:

  noop      a derive that reads nothing and emits nothing: the compiler's own cost of a call
  trivial   a syn 2 derive that parses its input and emits an empty impl: the yardstick
  vornell   `vornell::FromDeriveInput`
  expanded  the noop derive plus the implementations that vornell-expand prints for the same
            structs, written out as source: the compiler's cost of checking what we generate

Each crate is checked (`cargo rustc --profile check`, dependencies built once beforehand,
incremental off) a few times, and the medians are kept of three times: the whole check, and
the compiler's parsing and macro expansion passes (from `-Z time-passes`, which
RUSTC_BOOTSTRAP=1 lets a stable compiler print). Per call:

  expansion  (expansion of the crate - expansion of the noop crate) / derives: the derive
             with the handover of its tokens and the compiler's parsing of its output
  parse      (parsing of the expanded crate - parsing of the noop crate) / derives: the
             compiler's lexing and parsing of the generated code as source
  ours       expansion - parse: the derive's own cost; a lower bound, since the compiler has
             nothing to lex in the tokens that a derive returns
  check      (check of the crate - check of the noop crate) / derives: what a user waits for,
             the compiler's work on the generated code included
  generated  (check of the expanded crate - check of the noop crate) / derives: that work alone

Proc-macro crates are built as users get them: without optimisation (cargo's default for
build dependencies), except our C++ core, which the build script always optimises.

Usage: bench/compiler/run.py [--sizes 10,100,1000,10000] [--derives 200] [--max-fields 20000]
                             [--repeat 5] [--out DIR] [--expand PATH]
The largest structs come in fewer derives (at most --max-fields fields per crate), so that a
run takes minutes rather than hours.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def manifest(name, deps, proc_macro=False):
    lines = [
        "[package]",
        f'name = "{name}"',
        'version = "0.0.0"',
        'edition = "2021"',
        "publish = false",
        "",
    ]
    if proc_macro:
        lines += ["[lib]", "proc-macro = true", ""]
    lines += ["[dependencies]"] + deps
    return "\n".join(lines) + "\n"


NOOP = """use proc_macro::TokenStream;

#[proc_macro_derive(Noop, attributes(vornell))]
pub fn noop(_input: TokenStream) -> TokenStream {
    TokenStream::new()
}
"""

TRIVIAL = """use proc_macro::TokenStream;

#[proc_macro_derive(Trivial, attributes(vornell))]
pub fn trivial(input: TokenStream) -> TokenStream {
    let input = syn::parse_macro_input!(input as syn::DeriveInput);
    let ident = &input.ident;
    let (impl_generics, type_generics, where_clause) = input.generics.split_for_impl();
    quote::quote!(impl #impl_generics #ident #type_generics #where_clause {}).into()
}
"""

DERIVES = {
    "noop": "noop::Noop",
    "trivial": "trivial::Trivial",
    "vornell": "vornell::FromDeriveInput",
    "expanded": "noop::Noop",
}


def field(index):
    """One field of a few kinds in turn: a default, a rename, an optional value, a list."""
    kind = index % 4
    if kind == 0:
        return f"    #[vornell(default)]\n    pub f{index}: u32,\n"
    if kind == 1:
        return f'    #[vornell(rename = "name_{index}")]\n    pub f{index}: String,\n'
    if kind == 2:
        return f"    pub f{index}: Option<bool>,\n"
    return f"    #[vornell(multiple)]\n    pub f{index}: Vec<String>,\n"


def declaration(variant, number, fields):
    body = "".join(field(i) for i in range(fields))
    return (
        f"/// Options number {number}.\n"
        f"#[derive({DERIVES[variant]})]\n"
        "#[vornell(attributes(bench), forward_attrs(doc), supports(struct_named))]\n"
        f"pub struct S{number} {{\n"
        "    pub ident: syn::Ident,\n"
        "    pub attrs: Vec<syn::Attribute>,\n"
        f"{body}}}\n\n"
    )


def expansion(expand, source, scratch):
    path = scratch / "one.rs"
    path.write_text(source)
    done = subprocess.run([str(expand), "--tokens", str(path)], capture_output=True, text=True)
    if done.returncode != 0 or not done.stdout.strip():
        return None
    return done.stdout


def generate(out, sizes, counts, expand):
    if out.exists():
        shutil.rmtree(out)
    (out / "cases").mkdir(parents=True)
    scratch = out / "scratch"
    scratch.mkdir()
    vornell = f'vornell = {{ path = "{ROOT / "vornell"}" }}'
    syn = 'syn = { version = "2", features = ["full", "extra-traits"] }'
    for name, text, deps in [
        ("noop", NOOP, []),
        ("trivial", TRIVIAL, [syn, 'quote = "1"']),
    ]:
        (out / name / "src").mkdir(parents=True)
        (out / name / "Cargo.toml").write_text(manifest(name, deps, proc_macro=True))
        (out / name / "src" / "lib.rs").write_text(text)
    variants = ["noop", "trivial", "vornell"] + (["expanded"] if expand else [])
    cases = []
    for size in sizes:
        for variant in variants:
            name = f"{variant}_{size}"
            crate = out / "cases" / name
            (crate / "src").mkdir(parents=True)
            deps = [vornell, syn, 'noop = { path = "../../noop" }', 'trivial = { path = "../../trivial" }']
            (crate / "Cargo.toml").write_text(manifest(name, deps))
            parts = ["#![allow(dead_code)]\n\n"]
            for number in range(counts[size]):
                text = declaration(variant, number, size)
                parts.append(text)
                if variant == "expanded":
                    generated = expansion(expand, declaration("vornell", number, size), scratch)
                    if generated is None:
                        print("bench: vornell-expand gave no implementation; no expanded variant")
                        return None
                    parts.append(generated + "\n")
            (crate / "src" / "lib.rs").write_text("".join(parts))
            cases.append((variant, size, name))
    members = ", ".join(f'"cases/{name}"' for _, _, name in cases)
    (out / "Cargo.toml").write_text(
        f'[workspace]\nresolver = "2"\nmembers = ["noop", "trivial", {members}]\n'
    )
    lock = ROOT / "Cargo.lock"
    if lock.exists():
        shutil.copy(lock, out / "Cargo.lock")
    return cases


def cargo(out, *args):
    # One environment for every call, so that cargo never rebuilds the dependencies between them.
    env = dict(os.environ, CARGO_INCREMENTAL="0", RUSTC_BOOTSTRAP="1")
    return subprocess.run(
        ["cargo", *args], cwd=out, env=env, capture_output=True, text=True
    )


def pass_seconds(stderr, name):
    for line in stderr.splitlines():
        fields = line.split()
        if line.startswith("time:") and fields and fields[-1] == name:
            return float(fields[1].rstrip(";"))
    return None


def measure(out, name, repeat):
    """Median seconds of the whole check, of the macro expansion and of the parsing."""
    lib = out / "cases" / name / "src" / "lib.rs"
    checks, expansions, parses = [], [], []
    for _ in range(repeat):
        os.utime(lib)
        start = time.perf_counter()
        done = cargo(out, "rustc", "--quiet", "-p", name, "--profile", "check", "--", "-Z", "time-passes")
        checks.append(time.perf_counter() - start)
        if done.returncode != 0:
            sys.exit(f"bench: cargo check -p {name} failed:\n{done.stderr[-4000:]}")
        for table, phase in ((expansions, "macro_expand_crate"), (parses, "parse_crate")):
            seconds = pass_seconds(done.stderr, phase)
            if seconds is not None:
                table.append(seconds)

    def median(values):
        return statistics.median(values) if values else None

    return statistics.median(checks), median(expansions), median(parses)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sizes", default="10,100,1000,10000")
    parser.add_argument("--derives", type=int, default=200)
    parser.add_argument("--max-fields", type=int, default=20000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--out", default=str(ROOT / "target-bench-compiler"))
    parser.add_argument("--expand", default=str(ROOT / "build" / "tools" / "expand" / "vornell-expand"))
    args = parser.parse_args()

    sizes = [int(s) for s in args.sizes.split(",")]
    counts = {n: max(1, min(args.derives, args.max_fields // n)) for n in sizes}
    expand = Path(args.expand) if Path(args.expand).is_file() else None
    if expand is None:
        print(f"bench: no {args.expand}; the expanded variant is left out")
    out = Path(args.out)
    cases = generate(out, sizes, counts, expand)
    if cases is None:
        cases = generate(out, sizes, counts, None)

    print("bench: building the dependencies once ...", flush=True)
    warm = cargo(out, "check", "--workspace", "--quiet")
    if warm.returncode != 0:
        sys.exit(f"bench: the generated crates do not check:\n{warm.stderr[-4000:]}")

    check, expand_time, parse_time = {}, {}, {}
    for variant, size, name in cases:
        key = (variant, size)
        check[key], expand_time[key], parse_time[key] = measure(out, name, args.repeat)
        shown = f"{expand_time[key]:.3f} s" if expand_time[key] is not None else "-"
        print(f"  {name:>16}: {counts[size]:>4} derives, check {check[key]:.3f} s, "
              f"expansion {shown}", flush=True)

    def per_call(table, variant, size):
        if table.get((variant, size)) is None or table.get(("noop", size)) is None:
            return None
        return (table[(variant, size)] - table[("noop", size)]) / counts[size] * 1e3

    def cell(value, width):
        return f"{value:{width}.3f}" if value is not None else f"{'-':>{width}}"

    print()
    print("milliseconds per call over the noop derive; 'parse' is the compiler's parsing of the")
    print("generated code (from the expanded crate), which the vornell expansion includes and")
    print("'ours' leaves out; calls/s and us/field are those of 'ours'")
    print(f"{'fields':>7} {'derives':>7} | {'expansion: trivial':>18} {'vornell':>8} {'parse':>7} "
          f"{'ours':>7} {'calls/s':>8} {'us/field':>8} | {'check: trivial':>14} {'vornell':>8} "
          f"{'generated':>9}")
    for size in sizes:
        whole = per_call(expand_time, "vornell", size)
        parse = per_call(parse_time, "expanded", size)
        ours = whole - parse if whole is not None and parse is not None else whole
        calls = f"{1e3 / ours:8.0f}" if ours and ours > 0 else f"{'-':>8}"
        field_cost = ours * 1e3 / size if ours is not None else None
        print(f"{size:>7} {counts[size]:>7} | {cell(per_call(expand_time, 'trivial', size), 18)} "
              f"{cell(whole, 8)} {cell(parse, 7)} {cell(ours, 7)} {calls} {cell(field_cost, 8)} "
              f"| {cell(per_call(check, 'trivial', size), 14)} {cell(per_call(check, 'vornell', size), 8)} "
              f"{cell(per_call(check, 'expanded', size), 9)}")

if __name__ == "__main__":
    main()
