#!/usr/bin/env python3
"""Writes seed inputs for the fuzz targets.

    make_seeds.py generated OUT [--build DIR]   option-heavy declarations of a small generator
    make_seeds.py corpus OUT [--build DIR]      the declaration corpus: its declarations, and its
                                                attributes as helper attributes on each body shape

OUT receives `derive/` (one byte naming the derive, then a declaration), `text/` (the same
declarations alone, for the lexer and parser targets) and, when the fuzz build is given,
`bridge_buffer/` (the token buffers that `fuzz_derive` sends for those declarations). The
committed seeds in fuzz/seeds are the generated ones, beside the inputs that once made a target
fail (named `regression-*`, kept when the seeds are written again); the corpus lives outside the project, its
folder taken from VORNELL_CORPUS_DIR (default: ../shared/corpus), and its seeds are not committed.
"""

import argparse
import hashlib
import json
import os
import random
import subprocess
import sys
import tempfile
from pathlib import Path

# In the order of the C ABI's entry ids.
DERIVES = ["FromMeta", "FromMetaItem", "FromAttributes", "FromDeriveInput", "FromField",
           "FromTypeParam", "FromVariant"]
OUTER = [2, 3, 4, 5, 6]

VALUES = ["", " = true", " = false", ' = "true"', ' = "x"', ' = "a::b"', ' = "not a path ::"',
          " = path::to::f", " = ::f", " = 1", " = -1", " = 1.5", " = 'c'", ' = b"x"', " = [a]",
          " = r#type", "()", "(a)", '("x")', "(a, b = 1, c(d))", " = ", "(a,)", " = Self"]
RENAME_RULES = ["lowercase", "UPPERCASE", "PascalCase", "camelCase", "snake_case",
                "SCREAMING_SNAKE_CASE", "kebab-case", "SCREAMING-KEBAB-CASE", "bogus"]
SHAPE_WORDS = ["any", "struct_any", "struct_named", "struct_tuple", "struct_newtype", "struct_unit",
               "enum_any", "enum_named", "enum_tuple", "enum_newtype", "enum_unit", "named", "tuple",
               "newtype", "unit", "bogus", "struct_struct_named", '"named"', "named(x)", "a::named"]

CONTAINER_KEYS = ["default", "rename_all", "bound", "allow_unknown_fields", "map", "and_then"]
OUTER_KEYS = ["attributes", "forward_attrs", "from_ident", "supports"]
FIELD_KEYS = ["rename", "default", "skip", "multiple", "flatten", "with", "map", "and_then", "bound"]
VARIANT_KEYS = ["rename", "skip", "word", "allow_unknown_fields"]

RECEIVERS = {
    2: ["attrs: Vec<syn::Attribute>"],
    3: ["ident: syn::Ident", "vis: syn::Visibility", "generics: syn::Generics",
        "data: vornell::ast::Data<V, F>", "attrs: Vec<syn::Attribute>"],
    4: ["ident: Option<syn::Ident>", "vis: syn::Visibility", "ty: syn::Type",
        "attrs: Vec<syn::Attribute>"],
    5: ["ident: syn::Ident", "bounds: Vec<syn::TypeParamBound>", "default: Option<syn::Type>",
        "attrs: Vec<syn::Attribute>"],
    6: ["ident: syn::Ident", "discriminant: Option<syn::Expr>", "fields: vornell::ast::Fields<F>",
        "attrs: Vec<syn::Attribute>"],
}

GENERICS = ["", "<T>", "<'a>", "<'a, T: Clone + 'a>", "<T = u8>", "<const N: usize>",
            "<T: ?Sized>", "<T> where T: Default", "<T: for<'x> Fn(&'x u8)>", "<T, U: Iterator<Item = T>>"]
FIELD_TYPES = ["bool", "String", "Option<T>", "Vec<syn::Path>", "u8", "vornell::util::Flag",
               "HashMap<String, u8>", "&'a str", "[u8; N]", "(u8, bool)", "impl Fn()", "dyn Send",
               "fn(u8) -> u8", "<T as Tr>::Out", "vornell::util::SpannedValue<String>"]


# Values that each key accepts, so that many declarations get through to code generation.
VALID = {
    "default": ["", ' = "make"', " = make"], "rename": [' = "x"', ' = "type"'],
    "bound": [' = "T: Clone"', ' = ""'], "allow_unknown_fields": ["", " = true"],
    "map": [' = "f"', " = m::f"], "and_then": [' = "f"'], "skip": ["", " = true", " = false"],
    "multiple": ["", " = true"], "flatten": [""], "with": [' = "m"', " = m::f"], "word": [""],
    "from_ident": [""],
}


def key_value(rng, key):
    """One helper item for a key, with a value of any form or of the form that key expects."""
    if key == "rename_all" and rng.random() < 0.7:
        return f'{key} = "{rng.choice(RENAME_RULES)}"'
    if key == "supports" and rng.random() < 0.8:
        return f"{key}({', '.join(rng.sample(SHAPE_WORDS, rng.randint(0, 4)))})"
    if key in ("attributes", "forward_attrs") and rng.random() < 0.7:
        return f"{key}({', '.join(rng.sample(['doc', 'a', 'b::c', 'serde', 'a'], rng.randint(0, 3)))})"
    if key in VALID and rng.random() < 0.6:
        return key + rng.choice(VALID[key])
    return key + rng.choice(VALUES)


def helper(rng, keys, count):
    """A `#[vornell(...)]` attribute of `count` items; now and then keys repeat, so duplicates and
    conflicts occur, and an unknown key or a literal item joins them."""
    repeat = rng.random() < 0.25
    chosen = [rng.choice(keys) for _ in range(count)] if repeat else rng.sample(keys, min(count, len(keys)))
    items = [key_value(rng, key) for key in chosen]
    if rng.random() < 0.1:
        items.append(rng.choice(["unknwon", "defualt", '"lit"', "a::b", "1"]))
    return f"#[vornell({', '.join(items)})]"


def field(rng, derive, named, index):
    attrs = " ".join(helper(rng, FIELD_KEYS, rng.randint(1, 3)) for _ in range(rng.randint(0, 2)))
    ty = rng.choice(FIELD_TYPES)
    if named:
        receivers = RECEIVERS.get(derive, [])
        if receivers and rng.random() < 0.4:
            return f"{attrs} {rng.choice(receivers)}"
        return f"{attrs} pub f{index}: {ty}"
    return f"{attrs} {ty}"


def fields(rng, derive, style):
    if style == "unit":
        return ""
    named = style == "named"
    n = rng.choice([0, 1, 1, 2, 3]) if style != "newtype" else 1
    inner = ", ".join(field(rng, derive, named, i) for i in range(n))
    if rng.random() < 0.3 and n:
        inner += ","
    return f" {{ {inner} }}" if named else f"({inner})"


def variant(rng, derive, index):
    attrs = " ".join(helper(rng, VARIANT_KEYS + ["default"], rng.randint(1, 2))
                     for _ in range(rng.randint(0, 2)))
    style = rng.choice(["unit", "unit", "newtype", "tuple", "named"])
    discriminant = " = 1" if style == "unit" and rng.random() < 0.2 else ""
    return f"{attrs} V{index}{fields(rng, derive, style)}{discriminant}"


def declaration(rng, derive):
    keys = CONTAINER_KEYS + (OUTER_KEYS if derive in OUTER else [])
    container = " ".join(helper(rng, keys, rng.randint(1, 4)) for _ in range(rng.randint(0, 3)))
    generics = rng.choice(GENERICS)
    params, _, where = generics.partition(" where ")
    where = f" where {where}" if where else ""
    kind = rng.choice(["struct", "struct", "struct", "enum", "enum", "union"])
    if kind == "enum":
        body = ", ".join(variant(rng, derive, i) for i in range(rng.choice([0, 1, 2, 3, 4])))
        return f"{container} pub enum Opts{params}{where} {{ {body} }}"
    style = "named" if kind == "union" else rng.choice(["named", "named", "newtype", "tuple", "unit"])
    body = fields(rng, derive, style)
    if style == "named":
        return f"{container} {kind} Opts{params}{where}{body}"
    return f"{container} {kind} Opts{params}{body}{where};"


# Hand-written cases that a random draw seldom makes: conflicts and duplicates that need two
# particular items together.
FIXED = [
    (0, '#[vornell(map = "f", and_then = "g")] struct A { a: bool }'),
    (0, 'struct A { #[vornell(flatten)] a: B, #[vornell(flatten)] b: C, #[vornell(flatten, skip, multiple, default)] c: D }'),
    (0, 'struct A { #[vornell(flatten, rename = "x", with = f)] a: B }'),
    (0, 'enum E { #[vornell(word)] A, #[vornell(word)] B, #[vornell(word, word)] C(u8), D() }'),
    (0, 'enum E { A(u8, u16), #[vornell(skip)] B() }'),
    (0, 'struct T(u8, u16);'),
    (0, 'struct T();'),
    (0, '#[vornell(default, default = "f", default = path)] struct A { #[vornell(rename = "a", rename = "b")] a: u8 }'),
    (0, '#[vornell] struct A { a: u8 }'),
    (0, '#[vornell = "x"] struct A { a: u8 }'),
    (0, '#[vornell(a, "x")] struct A { a: u8 }'),
    (3, '#[vornell(supports(struct_named, enum_unit), supports(any))] struct A { ident: syn::Ident }'),
    (3, 'enum E {}'),
    (2, '#[vornell(attributes(a))] enum E {}'),
    (2, 'enum E { A }'),
    (3, '#[vornell(from_ident = 1, default)] struct A { ident: syn::Ident, attrs: Vec<syn::Attribute> }'),
    (3, '#[vornell(forward_attrs(a, b::c))] struct A { #[vornell(with = f)] attrs: Vec<syn::Attribute> }'),
    (5, 'struct A<T: use<T>> { ident: syn::Ident }'),
    (4, 'union U { a: u8 }'),
    # Declarations that expand, for every generator's success path.
    (0, 'enum Mode { Fast, #[vornell(rename = "slow")] Slow, Named { a: bool, b: Option<String> }, New(u8), #[vornell(skip)] Skipped(u8, u8) }'),
    (0, '#[vornell(rename_all = "kebab-case")] enum Word { #[vornell(word)] Ab, CdEf }'),
    (0, '#[vornell(default)] struct A<T> { a: bool, #[vornell(default = "f")] b: T, #[vornell(flatten)] rest: B }'),
    (0, '#[vornell(default = "make", and_then = "check")] struct A { #[vornell(multiple)] a: Vec<u8>, #[vornell(with = m::parse, map = "g")] b: u8 }'),
    (0, 'struct N(u8);'),
    (0, '#[vornell(bound = "T: Clone")] struct A<T, U> where U: Copy { a: T, b: U }'),
    (2, '#[vornell(attributes(my, other::x), forward_attrs(doc))] struct A { a: bool, attrs: Vec<syn::Attribute> }'),
    (2, '#[vornell(attributes(my))] struct A(Inner);'),
    (3, '#[vornell(attributes(my), supports(struct_any))] struct A<T> { ident: syn::Ident, generics: syn::Generics, data: vornell::ast::Data<V, F>, #[vornell(default)] a: Option<T>, #[vornell(flatten)] rest: B }'),
    (3, 'struct A(Inner);'),
    (4, '#[vornell(attributes(my), forward_attrs)] struct F { ident: Option<syn::Ident>, attrs: Vec<syn::Attribute>, ty: syn::Type, vis: syn::Visibility, a: bool }'),
    (5, '#[vornell(attributes(my), from_ident)] struct P { ident: syn::Ident, bounds: Vec<syn::TypeParamBound>, default: Option<syn::Type>, a: Option<u8> }'),
    (6, '#[vornell(attributes(my), supports(newtype, unit))] struct V { ident: syn::Ident, discriminant: Option<syn::Expr>, fields: vornell::ast::Fields<F>, a: bool }'),
]


def generated(count_per_derive=40):
    rng = random.Random(20261231)
    for derive in range(len(DERIVES)):
        for _ in range(count_per_derive if derive != 1 else 2):
            yield derive, declaration(rng, derive)
    yield from FIXED


def corpus_folder():
    default = Path(__file__).resolve().parent.parent.parent / "shared" / "corpus"
    return Path(os.environ.get("VORNELL_CORPUS_DIR", default))


def helper_of(attr):
    """An attribute record's content as a `vornell(...)` helper: a list keeps its items, a path
    or name-value becomes the one item."""
    text = attr["attr"]
    inner = text[text.index("[") + 1:text.rindex("]")].strip()
    path = attr["path"]
    if attr["meta"] == "List" and inner.startswith(path):
        items = inner[len(path):].strip()
        return f"#[vornell {items}]"
    return f"#[vornell({inner})]"


SHAPES = [
    "{h} struct S {{ a: u8 }}",
    "struct S {{ {h} a: u8, b: bool }}",
    "struct S({h} u8);",
    "{h} struct U;",
    "enum E {{ {h} A, B(u8), C {{ x: u8 }} }}",
    "enum E {{ A, {h} B(u8) }}",
]


def from_corpus():
    folder = corpus_folder()
    with open(folder / "decls-dev.jsonl", encoding="utf-8") as lines:
        for i, line in enumerate(lines):
            source = json.loads(line)["source"]
            yield i % len(DERIVES), source
            yield (i + 3) % len(DERIVES), source
    docs = 0
    with open(folder / "attrs-dev.jsonl", encoding="utf-8") as lines:
        for i, line in enumerate(lines):
            attr = json.loads(line)
            # Most attributes are doc comments that differ only in their text: a few stand for all.
            if attr["path"] == "doc":
                docs += 1
                if docs > 40:
                    continue
            for j, shape in enumerate(SHAPES):
                yield (i + j) % len(DERIVES), shape.format(h=helper_of(attr))


def clear(folder):
    """Removes the seeds written before, keeping the inputs that once failed (`regression-*`)."""
    if folder.exists():
        for path in folder.iterdir():
            if not path.name.startswith("regression-"):
                path.unlink()


def write(folder, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


def write_wire(build, derive_folder, out):
    """Runs fuzz_derive over the derive seeds, writing the token buffer of each."""
    target = Path(build) / "fuzz" / "fuzz_derive"
    clear(out)
    out.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ, VORNELL_FUZZ_WIRE_OUT=str(out))
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([str(target), "-runs=0", scratch, str(derive_folder)], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", choices=["generated", "corpus"])
    parser.add_argument("out", type=Path)
    parser.add_argument("--build", help="the fuzz build folder, for the token-buffer seeds")
    args = parser.parse_args()
    for sub in ("derive", "text"):
        clear(args.out / sub)
    seeds = generated() if args.source == "generated" else from_corpus()
    count = 0
    for derive, text in seeds:
        data = text.strip().encode("utf-8")
        write(args.out / "derive", bytes([derive]) + data)
        write(args.out / "text", data)
        count += 1
    if args.build:
        write_wire(args.build, args.out / "derive", args.out / "bridge_buffer")
    print(f"{count} declarations written to {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
