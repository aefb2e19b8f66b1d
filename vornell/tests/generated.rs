//! The seven derives as a user's crate applies them, run on real declarations: the code they
//! emit must name runtime items that exist, type-check where it names them, and behave as the
//! tests below expect. These are the generator's own output, so a change to the generator is
//! tested here the moment it is made.

mod support;

// The seven derives come with the runtime, so a user's macro needs this one dependency;
// `FromMetaItem` exists only as a derive.
#[allow(unused_imports)]
use vornell::{
    FromAttributes, FromDeriveInput, FromField, FromMeta, FromMetaItem, FromTypeParam, FromVariant,
};

use support::{diag, failure, parse};

/// A `FromMeta` struct with a required field, a defaulted one, a repeated one and a flag.
#[derive(Debug, PartialEq, FromMeta)]
struct Opts {
    name: String,
    #[vornell(default)]
    count: u8,
    #[vornell(multiple, rename = "tag")]
    tags: Vec<String>,
    quiet: ::vornell::util::Flag,
}

/// A `FromMeta` enum with a word variant, a newtype variant and a struct variant.
#[derive(Debug, PartialEq, FromMeta)]
enum Mode {
    #[vornell(word)]
    Fast,
    Level(u8),
    Custom { depth: u8 },
}

/// A newtype, read through its field's conversion.
#[derive(Debug, PartialEq, FromMeta)]
struct Wrapped(bool);

/// A `FromDeriveInput` receiver with every receiver field, named attributes, forwarding of
/// `doc` and `supports(struct_named, enum_newtype, enum_unit)`.
#[derive(Debug, FromDeriveInput)]
#[vornell(
    attributes(my),
    forward_attrs(doc),
    supports(struct_named, enum_newtype, enum_unit)
)]
struct Receiver {
    ident: syn::Ident,
    generics: syn::Generics,
    vis: syn::Visibility,
    attrs: Vec<syn::Attribute>,
    data: ::vornell::ast::Data<syn::Variant, syn::Field>,
    mode: Option<Mode>,
}

/// A `FromVariant` receiver with `supports(unit, newtype)` and the `fields` receiver.
#[derive(Debug, FromVariant)]
#[vornell(supports(unit, newtype))]
struct VariantReceiver {
    ident: syn::Ident,
    discriminant: Option<syn::Expr>,
    fields: ::vornell::ast::Fields<syn::Field>,
}

/// A `FromField` receiver with `ident`, `ty` and `vis`.
#[derive(Debug, FromField)]
struct FieldReceiver {
    ident: Option<syn::Ident>,
    ty: syn::Type,
    vis: syn::Visibility,
}

/// A `FromTypeParam` receiver with `ident`, `bounds` and `default`.
#[derive(Debug, FromTypeParam)]
struct TypeParamReceiver {
    ident: syn::Ident,
    bounds: Vec<syn::TypeParamBound>,
    default: Option<syn::Type>,
}

/// A `FromAttributes` newtype delegating to the inner type, with a container `map`.
#[derive(Debug, FromAttributes)]
#[vornell(map = keep_two)]
struct AttrsOnly(Vec<syn::Attribute>);

fn keep_two(mut attrs: AttrsOnly) -> AttrsOnly {
    attrs.0.truncate(2);
    attrs
}

fn opts(text: &str) -> ::vornell::Result<Opts> {
    ::vornell::FromMeta::from_meta(&parse::<syn::Meta>(text))
}

#[test]
fn a_struct_reads_its_fields_and_defaults() {
    let read = opts("o(name = \"n\", tag = \"a\", tag = \"b\", quiet)").unwrap();
    assert_eq!(read.name, "n");
    assert_eq!(read.count, 0);
    assert_eq!(read.tags, ["a", "b"]);
    assert!(read.quiet.is_present());
    let minimal = opts("o(name = \"n\", count = 3)").unwrap();
    assert_eq!(minimal.count, 3);
    assert!(
        !minimal.quiet.is_present(),
        "an absent flag is absent, not missing"
    );
}

#[test]
fn a_struct_reports_every_problem_of_its_list() {
    let got = failure(opts(
        "o(nmae = \"n\", count = 300, count = 1, \"lit\", tag = 1, tag = \"ok\", tag = 2)",
    ));
    assert_eq!(
        got,
        [
            diag(
                "Unknown field: `nmae`. Did you mean `name`?",
                Some("1:3-1:13")
            ),
            diag("number too large to fit in target type", Some("1:23-1:26")),
            diag("Duplicate field `count`", Some("1:28-1:37")),
            diag("Unexpected meta-item format `literal`", Some("1:39-1:44")),
            diag("Unexpected type `int`", Some("1:52-1:53")),
            diag("Unexpected type `int`", Some("1:73-1:74")),
            diag("Missing field `name`", None),
        ]
    );
    let repeated = opts("o(name = \"n\", tag = \"a\", tag = 1)").unwrap_err();
    let texts: Vec<String> = repeated
        .flatten()
        .into_iter()
        .map(|e| e.to_string())
        .collect();
    assert_eq!(texts, ["Unexpected type `int` at tag[1]"]);
}

#[test]
fn a_struct_refuses_the_other_forms() {
    assert_eq!(
        failure(opts("o")),
        [diag("Unexpected meta-item format `word`", Some("1:1-1:2"))]
    );
    assert_eq!(
        failure(opts("o = 1")),
        [diag("Unexpected type `int`", Some("1:5-1:6"))]
    );
    assert_eq!(
        failure(opts("o(a b)")),
        [diag("expected `,`", Some("1:5-1:6"))]
    );
}

fn mode(text: &str) -> ::vornell::Result<Mode> {
    ::vornell::FromMeta::from_meta(&parse::<syn::Meta>(text))
}

#[test]
fn an_enum_reads_one_variant() {
    assert_eq!(mode("m").unwrap(), Mode::Fast);
    assert_eq!(mode("m = \"fast\"").unwrap(), Mode::Fast);
    assert_eq!(mode("m(fast)").unwrap(), Mode::Fast);
    assert_eq!(mode("m(fast(ignored))").unwrap(), Mode::Fast);
    assert_eq!(mode("m(level = 4)").unwrap(), Mode::Level(4));
    assert_eq!(
        mode("m(custom(depth = 2))").unwrap(),
        Mode::Custom { depth: 2 }
    );
}

#[test]
fn an_enum_reports_what_does_not_name_one_variant() {
    let cases = [
        (
            "m()",
            diag("Too few items: Expected at least 1", Some("1:1-1:4")),
        ),
        (
            "m(fast, level = 1)",
            diag("Too many items: Expected no more than 1", Some("1:1-1:19")),
        ),
        (
            "m(\"fast\")",
            diag("Unexpected meta-item format `literal`", Some("1:1-1:10")),
        ),
        (
            "m(fsat)",
            diag(
                "Unknown field: `fsat`. Did you mean `fast`?",
                Some("1:3-1:7"),
            ),
        ),
        (
            "m = \"slow\"",
            diag("Unknown literal value `slow`", Some("1:5-1:11")),
        ),
        (
            "m = \"level\"",
            diag("Unexpected meta-item format `literal`", Some("1:5-1:12")),
        ),
        (
            "m(custom)",
            diag("Unexpected meta-item format `non-list`", Some("1:1-1:10")),
        ),
        (
            "m(level = \"x\")",
            diag("Unexpected type `string`", Some("1:11-1:14")),
        ),
    ];
    for (text, expected) in cases {
        assert_eq!(failure(mode(text)), [expected], "for `{}`", text);
    }
    assert_eq!(
        failure(mode("m(custom(deep = 1))")),
        [
            diag(
                "Unknown field: `deep`. Did you mean `depth`?",
                Some("1:10-1:18")
            ),
            diag("Missing field `depth` at custom", None),
        ]
    );
    let missing = mode("m(custom())").unwrap_err();
    assert_eq!(missing.to_string(), "Missing field `depth` at custom");
    assert_eq!(
        failure(mode("m(custom())")),
        [diag("Missing field `depth`", Some("1:1-1:12"))]
    );
}

#[test]
fn a_newtype_reads_what_its_field_reads() {
    let read: Wrapped = ::vornell::FromMeta::from_meta(&parse::<syn::Meta>("w = false")).unwrap();
    assert_eq!(read, Wrapped(false));
    let refused: ::vornell::Result<Wrapped> =
        ::vornell::FromMeta::from_meta(&parse::<syn::Meta>("w(x)"));
    assert_eq!(
        failure(refused),
        [diag("Unexpected meta-item format `list`", Some("1:1-1:5"))]
    );
}

fn receiver(text: &str) -> ::vornell::Result<Receiver> {
    ::vornell::FromDeriveInput::from_derive_input(&parse::<syn::DeriveInput>(text))
}

#[test]
fn a_derive_input_reads_its_attributes_and_receivers() {
    let read =
        receiver("/// Docs.\n#[my(mode(level = 2))]\n#[other]\npub struct S<T> { a: T }").unwrap();
    assert_eq!(read.ident, "S");
    assert_eq!(read.generics.params.len(), 1);
    assert!(matches!(read.vis, syn::Visibility::Public(_)));
    assert_eq!(read.attrs.len(), 1, "only doc is forwarded");
    assert!(read.attrs[0].path().is_ident("doc"));
    assert_eq!(read.mode, Some(Mode::Level(2)));
    assert!(read.data.is_struct());
    let plain = receiver("#[my()] struct S { a: u8 }").unwrap();
    assert_eq!(plain.mode, None, "an absent optional field is none");
}

#[test]
fn a_derive_input_reports_its_attribute_and_shape_problems_together() {
    let text = "#[my(mode(fast), mode(fast), bogus)]\n#[my]\n#[my(=)]\nstruct S(u8);";
    assert_eq!(
        failure(receiver(text)),
        [
            diag("Duplicate field `mode`", Some("1:18-1:28")),
            diag("Unknown field: `bogus`", Some("1:30-1:35")),
            diag("Unexpected meta-item format `non-list`", Some("2:1-2:6")),
            diag("expected identifier or literal", Some("3:6-3:7")),
            diag(
                "Unsupported shape `one tuple field`. Expected named fields.",
                Some("4:9-4:13")
            ),
        ]
    );
}

#[test]
fn the_shape_check_refuses_each_wrong_variant() {
    let text = "enum E { A, B(u8), C(u8, u8), D { x: u8 } }";
    assert_eq!(
        failure(receiver(text)),
        [
            diag(
                "Unsupported shape `tuple fields`. Expected one tuple field or no fields.",
                Some("1:20-1:29")
            ),
            diag(
                "Unsupported shape `named fields`. Expected one tuple field or no fields.",
                Some("1:31-1:42")
            ),
        ]
    );
}

#[test]
fn the_shape_check_refuses_a_union_before_any_receiver_is_read() {
    assert_eq!(
        failure(receiver("union U { a: u8 }")),
        [diag("Unsupported shape `union`", None)]
    );
}

#[test]
fn a_variant_checks_its_shape_and_reads_its_parts() {
    let variant: syn::Variant = parse("B(u8) = 3");
    let read: VariantReceiver = ::vornell::FromVariant::from_variant(&variant).unwrap();
    assert_eq!(read.ident, "B");
    assert!(read.discriminant.is_some());
    assert!(read.fields.is_newtype());
    let named: syn::Variant = parse("C { a: u8 }");
    let refused: ::vornell::Result<VariantReceiver> = ::vornell::FromVariant::from_variant(&named);
    assert_eq!(
        failure(refused),
        [diag(
            "Unsupported shape `named fields`. Expected one tuple field or no fields.",
            Some("1:3-1:12")
        )]
    );
}

#[test]
fn fields_type_params_and_attributes_read_their_parts() {
    let input: syn::DeriveInput =
        parse("#[a] #[b] #[c] struct S<T: Clone + Send = u8> { pub f: T }");
    let syn::Data::Struct(body) = &input.data else {
        panic!("a struct")
    };
    let field: FieldReceiver =
        ::vornell::FromField::from_field(body.fields.iter().next().unwrap()).unwrap();
    assert_eq!(field.ident.unwrap(), "f");
    assert!(matches!(field.ty, syn::Type::Path(_)));
    assert!(matches!(field.vis, syn::Visibility::Public(_)));
    let syn::GenericParam::Type(param) = &input.generics.params[0] else {
        panic!("a type parameter")
    };
    let read: TypeParamReceiver = ::vornell::FromTypeParam::from_type_param(param).unwrap();
    assert_eq!(
        (
            read.ident.to_string(),
            read.bounds.len(),
            read.default.is_some()
        ),
        ("T".into(), 2, true)
    );
    let attrs: AttrsOnly = ::vornell::FromAttributes::from_attributes(&input.attrs).unwrap();
    assert_eq!(attrs.0.len(), 2, "the container map applies to the result");
}
