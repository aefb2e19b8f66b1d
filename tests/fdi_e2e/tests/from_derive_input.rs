//! Option structs of a sample macro derive `FromDeriveInput` and read real declarations parsed
//! with syn: receivers, attributes read across several attributes, forwarding, defaults,
//! `from_ident`, shape checks, and the errors the generated code reports with their places.
#![deny(warnings)]

use proc_macro2::Span;
use vornell::{ast, util, FromDeriveInput, FromMeta};

fn parse(text: &str) -> syn::DeriveInput {
    syn::parse_str(text).unwrap_or_else(|error| panic!("fixture `{text}`: {error}"))
}

/// "line:col" of a span's start, columns 1-based as rustc prints them; "call site" when the
/// error has no span of its own.
fn place(span: Option<Span>) -> String {
    match span {
        None => "call site".to_owned(),
        Some(span) => format!("{}:{}", span.start().line, span.start().column + 1),
    }
}

/// "message @ line:col" for every problem of a failed read, in order.
fn problems<T: std::fmt::Debug>(result: vornell::Result<T>) -> Vec<String> {
    let error = result.expect_err("the declaration should be refused");
    error
        .flatten()
        .into_iter()
        .map(|leaf| format!("{} @ {}", leaf, place(leaf.explicit_span())))
        .collect()
}

/// The options of a macro that reads `#[my_attr(...)]` and keeps the doc comments.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(my_attr), forward_attrs(doc))]
struct MacroOpts {
    ident: syn::Ident,
    vis: syn::Visibility,
    generics: syn::Generics,
    attrs: Vec<syn::Attribute>,
    data: ast::Data<(), ()>,
    name: String,
    #[vornell(default)]
    count: u32,
    #[vornell(multiple, rename = "tag")]
    tags: Vec<String>,
    quiet: util::Flag,
    #[vornell(skip)]
    cache: Vec<u8>,
}

#[test]
fn receivers_and_fields_read_across_attributes() {
    let input = parse(
        "/// A point.\n\
         #[my_attr(name = \"p\", tag = \"a\")]\n\
         #[other(x)]\n\
         #[my_attr(tag = \"b\", quiet)]\n\
         pub struct Point<T> { x: T }",
    );
    let opts = MacroOpts::from_derive_input(&input).unwrap();
    assert_eq!(opts.ident, "Point");
    assert!(matches!(opts.vis, syn::Visibility::Public(_)));
    assert_eq!(opts.generics.params.len(), 1);
    assert_eq!(opts.attrs.len(), 1);
    assert!(opts.attrs[0].path().is_ident("doc"));
    assert!(opts.data.is_struct());
    assert_eq!(opts.name, "p");
    assert_eq!(opts.count, 0);
    assert_eq!(opts.tags, ["a", "b"]);
    assert!(opts.quiet.is_present());
    assert!(opts.cache.is_empty());
}

#[test]
fn empty_attribute_lists_are_skipped() {
    let input = parse("#[my_attr()] #[my_attr(name = \"q\")] struct S;");
    let opts = MacroOpts::from_derive_input(&input).unwrap();
    assert_eq!(opts.name, "q");
    assert!(!opts.quiet.is_present());
}

#[test]
fn problems_are_reported_together_with_their_places() {
    let input = parse(
        "#[my_attr(nme = \"x\", count = 1, count = 2)]\n\
         #[my_attr(tag = \"a\", tag = 5, \"lit\", quiet = true)]\n\
         struct S;",
    );
    assert_eq!(
        problems(MacroOpts::from_derive_input(&input)),
        [
            "Unknown field: `nme`. Did you mean `name`? @ 1:11",
            "Duplicate field `count` @ 1:33",
            "Unexpected type `int` at tag[1] @ 2:28",
            "Unexpected meta-item format `literal` @ 2:31",
            "Unexpected type `bool` at quiet @ 2:46",
            "Missing field `name` @ call site",
        ]
    );
}

#[test]
fn attributes_that_are_not_lists_are_reported() {
    let input = parse("#[my_attr = \"x\"] #[my_attr(name = \"a\" b)] struct S;");
    let found = problems(MacroOpts::from_derive_input(&input));
    assert_eq!(found.len(), 3, "{found:?}");
    assert!(found[0].ends_with("@ 1:1"), "{found:?}");
    assert_eq!(found[1], "expected `,` @ 1:39");
    assert_eq!(found[2], "Missing field `name` @ call site");
}

#[test]
fn a_list_that_ends_early_is_reported_at_its_closing_delimiter() {
    let input = parse("#[my_attr(name = )] struct S;");
    let found = problems(MacroOpts::from_derive_input(&input));
    assert_eq!(found[0], "unexpected end of input, expected an expression @ 1:18", "{found:?}");
}

#[derive(Debug, FromDeriveInput)]
#[vornell(supports(struct_named, enum_unit))]
struct Shaped {
    ident: syn::Ident,
}

#[test]
fn supports_checks_the_body() {
    assert_eq!(
        Shaped::from_derive_input(&parse("struct S { a: u8 }"))
            .unwrap()
            .ident,
        "S"
    );
    assert!(Shaped::from_derive_input(&parse("enum E { A, B }")).is_ok());
    let tuple = problems(Shaped::from_derive_input(&parse("struct T(u8, u16);")));
    assert_eq!(tuple.len(), 1, "{tuple:?}");
    assert!(
        tuple[0].starts_with("Unsupported shape `tuple fields`"),
        "{tuple:?}"
    );
    let variants = problems(Shaped::from_derive_input(&parse(
        "enum E { A, B(u8), C { x: u8 } }",
    )));
    assert_eq!(variants.len(), 2, "{variants:?}");
    assert!(variants[0].ends_with("@ 1:13"), "{variants:?}");
    assert!(variants[1].ends_with("@ 1:20"), "{variants:?}");
}

#[derive(Debug, FromDeriveInput)]
#[vornell(supports(enum_any))]
struct EnumsOnly {}

#[test]
fn supports_refuses_the_other_kind_of_body() {
    let found = problems(EnumsOnly::from_derive_input(&parse("struct S;")));
    assert_eq!(found.len(), 1);
    assert!(found[0].starts_with("Unsupported shape `struct`. Expected enum with "), "{found:?}");
    assert!(EnumsOnly::from_derive_input(&parse("enum E { A(u8), B { x: u8 } }")).is_ok());
}

/// The identifier supplies every field that the attributes leave out.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(label), from_ident)]
struct Labelled {
    ident: syn::Ident,
    text: String,
}

impl From<syn::Ident> for Labelled {
    fn from(ident: syn::Ident) -> Self {
        Labelled {
            text: ident.to_string().to_lowercase(),
            ident,
        }
    }
}

#[test]
fn from_ident_fills_what_is_missing() {
    let absent = Labelled::from_derive_input(&parse("struct Widget;")).unwrap();
    assert_eq!(absent.text, "widget");
    let given = Labelled::from_derive_input(&parse("#[label(text = \"w\")] struct Widget;")).unwrap();
    assert_eq!(given.text, "w");
}

/// A container default and a check after the whole read.
#[derive(Debug, Default, FromDeriveInput)]
#[vornell(attributes(range), default, and_then = Self::ordered)]
struct Range {
    low: u8,
    #[vornell(default = "Range::top")]
    high: u8,
}

impl Range {
    fn top() -> u8 {
        255
    }

    fn ordered(self) -> vornell::Result<Self> {
        if self.low > self.high {
            return Err(vornell::Error::custom("low above high"));
        }
        Ok(self)
    }
}

#[test]
fn defaults_and_transforms() {
    let none = Range::from_derive_input(&parse("struct S;")).unwrap();
    assert_eq!((none.low, none.high), (0, 255));
    let low = Range::from_derive_input(&parse("#[range(low = 7)] struct S;")).unwrap();
    assert_eq!((low.low, low.high), (7, 255));
    let wrong = problems(Range::from_derive_input(&parse("#[range(low = 9, high = 3)] struct S;")));
    assert_eq!(wrong, ["low above high @ call site"]);
}

/// The forwarded attributes go through a function of the macro.
#[derive(Debug, FromDeriveInput)]
#[vornell(forward_attrs)]
struct Docs {
    #[vornell(with = doc_lines)]
    attrs: Vec<String>,
}

fn doc_lines(attrs: Vec<syn::Attribute>) -> vornell::Result<Vec<String>> {
    attrs
        .iter()
        .filter(|attr| attr.path().is_ident("doc"))
        .map(|attr| match &attr.meta {
            syn::Meta::NameValue(value) => match &value.value {
                syn::Expr::Lit(syn::ExprLit {
                    lit: syn::Lit::Str(text),
                    ..
                }) => Ok(text.value().trim().to_owned()),
                other => Err(vornell::Error::unexpected_expr_type(other)),
            },
            _ => Err(vornell::Error::unsupported_format("list").with_span(attr)),
        })
        .collect()
}

#[test]
fn forwarded_attributes_through_with() {
    let docs = Docs::from_derive_input(&parse("/// One.\n/// Two.\n#[x] struct S;")).unwrap();
    assert_eq!(docs.attrs, ["One.", "Two."]);
}

/// A newtype is read through its inner type.
#[derive(Debug, FromDeriveInput)]
#[vornell(map = Wrapped::checked)]
struct Wrapped(Labelled);

impl Wrapped {
    fn checked(self) -> Self {
        Wrapped(Labelled {
            text: self.0.text.to_uppercase(),
            ident: self.0.ident,
        })
    }
}

#[test]
fn newtypes_delegate() {
    let wrapped = Wrapped::from_derive_input(&parse("struct Widget;")).unwrap();
    assert_eq!(wrapped.0.text, "WIDGET");
}

/// A type parameter that a parsed field uses is bounded by `FromMeta`; the others are free.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(gen))]
struct Generic<T, U> {
    value: T,
    #[vornell(skip)]
    extra: Option<U>,
}

/// No `FromMeta` implementation: only usable where the bound does not apply.
#[derive(Debug)]
struct NotReadable;

#[test]
fn bounds_only_where_fields_use_them() {
    let read = Generic::<u16, NotReadable>::from_derive_input(&parse("#[gen(value = 300)] struct S;")).unwrap();
    assert_eq!(read.value, 300);
    assert!(read.extra.is_none());
}

/// The items no other field takes, for a field that collects them.
#[derive(Debug, Default)]
struct Rest(Vec<String>);

impl FromMeta for Rest {
    fn from_list(items: &[ast::NestedMeta]) -> vornell::Result<Self> {
        let mut names = Vec::new();
        for item in items {
            match item {
                ast::NestedMeta::Meta(meta) => names.push(util::path_to_string(meta.path())),
                ast::NestedMeta::Lit(lit) => {
                    return Err(vornell::Error::unexpected_lit_type(lit));
                }
            }
        }
        Ok(Rest(names))
    }
}

#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(opts))]
struct Flattened {
    name: String,
    #[vornell(flatten)]
    rest: Rest,
}

#[test]
fn flatten_takes_the_leftover_items() {
    let read = Flattened::from_derive_input(&parse("#[opts(a, name = \"n\", b::c = 1)] struct S;")).unwrap();
    assert_eq!(read.name, "n");
    assert_eq!(read.rest.0, ["a", "b::c"]);
}

#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(strict))]
struct Strict {
    #[vornell(default)]
    level: u8,
}

#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(strict), allow_unknown_fields)]
struct Lenient {
    #[vornell(default)]
    level: u8,
}

#[test]
fn unknown_fields_and_allow_unknown_fields() {
    let input = parse("#[strict(levl = 1, other)] struct S;");
    assert_eq!(
        problems(Strict::from_derive_input(&input)),
        [
            "Unknown field: `levl`. Did you mean `level`? @ 1:10",
            "Unknown field: `other` @ 1:20"
        ]
    );
    assert_eq!(Lenient::from_derive_input(&input).unwrap().level, 0);
    let known = parse("#[strict(level = 2)] struct S;");
    assert_eq!(Strict::from_derive_input(&known).unwrap().level, 2);
}
