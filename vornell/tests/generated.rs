//! Implementations written exactly as the derives emit them, token for token in their use of
//! `::vornell::` paths, run on real declarations: every runtime item that generated code names
//! must exist, type-check in that position and behave as the generated code relies on.

// The emitted text is not written for clippy's eyes (`F: F`, `_ => continue`, ...).
#![allow(clippy::all)]

mod support;

// The seven derives come with the runtime, so a user's macro needs this one dependency;
// `FromMetaItem` exists only as a derive.
#[allow(unused_imports)]
use vornell::{
    FromAttributes, FromDeriveInput, FromField, FromMeta, FromMetaItem, FromTypeParam, FromVariant,
};

use support::{diag, failure, parse};

/// A `FromMeta` struct with a required field, a defaulted one, a repeated one and a flag.
#[derive(Debug, PartialEq)]
struct Opts {
    name: String,
    count: u8,
    tags: Vec<String>,
    quiet: ::vornell::util::Flag,
}

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromMeta for Opts {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result<Self> {
        let mut __slot_name: (::core::primitive::bool, ::vornell::export::Option<String>) =
            (false, ::vornell::export::None);
        let mut __slot_count: (::core::primitive::bool, ::vornell::export::Option<u8>) =
            (false, ::vornell::export::None);
        let mut __slot_tags: Vec<String> = ::vornell::export::Default::default();
        let mut __slot_quiet: (
            ::core::primitive::bool,
            ::vornell::export::Option<::vornell::util::Flag>,
        ) = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            match *__item {
                ::vornell::export::NestedMeta::Meta(ref __inner) => {
                    let __name = ::vornell::util::path_to_string(__inner.path());
                    match __name.as_str() {
                        "name" => {
                            if !__slot_name.0 {
                                __slot_name = (
                                    true,
                                    __errors.handle(
                                        ::vornell::FromMeta::from_meta(__inner)
                                            .map_err(|e| e.with_span(&__inner).at("name")),
                                    ),
                                );
                            } else {
                                __errors.push(
                                    ::vornell::Error::duplicate_field("name").with_span(&__inner),
                                );
                            }
                        }
                        "count" => {
                            if !__slot_count.0 {
                                __slot_count = (
                                    true,
                                    __errors.handle(
                                        ::vornell::FromMeta::from_meta(__inner)
                                            .map_err(|e| e.with_span(&__inner).at("count")),
                                    ),
                                );
                            } else {
                                __errors.push(
                                    ::vornell::Error::duplicate_field("count").with_span(&__inner),
                                );
                            }
                        }
                        "tag" => {
                            let __len = __slot_tags.len();
                            if let ::vornell::export::Some(__val) = __errors.handle(
                                ::vornell::FromMeta::from_meta(__inner).map_err(|e| {
                                    e.with_span(&__inner)
                                        .at(&::vornell::export::format!("{}[{}]", "tag", __len))
                                }),
                            ) {
                                __slot_tags.push(__val)
                            }
                        }
                        "quiet" => {
                            if !__slot_quiet.0 {
                                __slot_quiet = (
                                    true,
                                    __errors.handle(
                                        ::vornell::FromMeta::from_meta(__inner)
                                            .map_err(|e| e.with_span(&__inner).at("quiet")),
                                    ),
                                );
                            } else {
                                __errors.push(
                                    ::vornell::Error::duplicate_field("quiet").with_span(&__inner),
                                );
                            }
                        }
                        __other => {
                            __errors.push(
                                ::vornell::Error::unknown_field_with_alts(
                                    __other,
                                    &["name", "count", "tag", "quiet"],
                                )
                                .with_span(__inner),
                            );
                        }
                    }
                }
                ::vornell::export::NestedMeta::Lit(ref __inner) => {
                    __errors
                        .push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                }
            }
        }
        if !__slot_name.0 {
            match <String as ::vornell::FromMeta>::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_name.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => __errors.push(::vornell::Error::missing_field("name")),
            }
        }
        if !__slot_quiet.0 {
            match <::vornell::util::Flag as ::vornell::FromMeta>::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_quiet.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => __errors.push(::vornell::Error::missing_field("quiet")),
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            name: __slot_name
                .1
                .expect("Uninitialized fields without defaults were already checked"),
            count: if let ::vornell::export::Some(__val) = __slot_count.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            tags: __slot_tags,
            quiet: __slot_quiet
                .1
                .expect("Uninitialized fields without defaults were already checked"),
        })
    }
}

/// A `FromMeta` enum with a word variant, a newtype variant and a struct variant.
#[derive(Debug, PartialEq)]
enum Mode {
    Fast,
    Level(u8),
    Custom { depth: u8 },
}

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromMeta for Mode {
    fn from_list(__outer: &[::vornell::export::NestedMeta]) -> ::vornell::Result<Self> {
        match __outer.len() {
            0 => ::vornell::export::Err(::vornell::Error::too_few_items(1)),
            1 => {
                if let ::vornell::export::NestedMeta::Meta(ref __nested) = __outer[0] {
                    match ::vornell::util::path_to_string(__nested.path()).as_str() {
                        "fast" => ::vornell::export::Ok(Mode::Fast),
                        "level" => ::vornell::export::Ok(Mode::Level(
                            ::vornell::FromMeta::from_meta(__nested).map_err(|e| e.at("level"))?,
                        )),
                        "custom" => {
                            if let ::vornell::export::syn::Meta::List(ref __data) = *__nested {
                                let __items = ::vornell::export::NestedMeta::parse_meta_list(
                                    ::core::clone::Clone::clone(&__data.tokens),
                                )?;
                                let __items = &__items;
                                let mut __errors = ::vornell::Error::accumulator();
                                let mut __slot_depth: (
                                    ::core::primitive::bool,
                                    ::vornell::export::Option<u8>,
                                ) = (false, ::vornell::export::None);
                                for __item in __items {
                                    match *__item {
                                        ::vornell::export::NestedMeta::Meta(ref __inner) => {
                                            let __name =
                                                ::vornell::util::path_to_string(__inner.path());
                                            match __name.as_str() {
                                                "depth" => {
                                                    if !__slot_depth.0 {
                                                        __slot_depth = (
                                                            true,
                                                            __errors.handle(
                                                                ::vornell::FromMeta::from_meta(
                                                                    __inner,
                                                                )
                                                                .map_err(|e| {
                                                                    e.with_span(&__inner)
                                                                        .at("depth")
                                                                }),
                                                            ),
                                                        );
                                                    } else {
                                                        __errors.push(
                                                            ::vornell::Error::duplicate_field(
                                                                "depth",
                                                            )
                                                            .with_span(&__inner),
                                                        );
                                                    }
                                                }
                                                __other => {
                                                    __errors.push(
                                                        ::vornell::Error::unknown_field_with_alts(
                                                            __other,
                                                            &["depth"],
                                                        )
                                                        .with_span(__inner),
                                                    );
                                                }
                                            }
                                        }
                                        ::vornell::export::NestedMeta::Lit(ref __inner) => {
                                            __errors.push(
                                                ::vornell::Error::unsupported_format("literal")
                                                    .with_span(__inner),
                                            );
                                        }
                                    }
                                }
                                if !__slot_depth.0 {
                                    match <u8 as ::vornell::FromMeta>::from_none() {
                                        ::vornell::export::Some(__type_fallback) => {
                                            __slot_depth.1 =
                                                ::vornell::export::Some(__type_fallback);
                                        }
                                        ::vornell::export::None => {
                                            __errors.push(::vornell::Error::missing_field("depth"))
                                        }
                                    }
                                }
                                __errors.finish().map_err(|e| e.at("custom"))?;
                                ::vornell::export::Ok(Mode::Custom {
                                    depth: __slot_depth.1.expect("Uninitialized fields without defaults were already checked")
                                })
                            } else {
                                ::vornell::export::Err(::vornell::Error::unsupported_format(
                                    "non-list",
                                ))
                            }
                        }
                        __other => ::vornell::export::Err(
                            ::vornell::Error::unknown_field_with_alts(
                                __other,
                                &["fast", "level", "custom"],
                            )
                            .with_span(__nested),
                        ),
                    }
                } else {
                    ::vornell::export::Err(::vornell::Error::unsupported_format("literal"))
                }
            }
            _ => ::vornell::export::Err(::vornell::Error::too_many_items(1)),
        }
    }

    fn from_string(lit: &::core::primitive::str) -> ::vornell::Result<Self> {
        match lit {
            "fast" => ::vornell::export::Ok(Mode::Fast),
            "level" => match <u8 as ::vornell::FromMeta>::from_none() {
                ::vornell::export::Some(__value) => ::vornell::export::Ok(Mode::Level(__value)),
                ::vornell::export::None => {
                    ::vornell::export::Err(::vornell::Error::unsupported_format("literal"))
                }
            },
            "custom" => ::vornell::export::Err(::vornell::Error::unsupported_format("literal")),
            __other => ::vornell::export::Err(::vornell::Error::unknown_value(__other)),
        }
    }

    fn from_word() -> ::vornell::Result<Self> {
        ::vornell::export::Ok(Mode::Fast)
    }
}

/// A newtype, read through its field's conversion.
#[derive(Debug, PartialEq)]
struct Wrapped(bool);

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromMeta for Wrapped {
    fn from_meta(__item: &::vornell::export::syn::Meta) -> ::vornell::Result<Self> {
        ::vornell::FromMeta::from_meta(__item)
            .map_err(|e| e.with_span(&__item))
            .map(Wrapped)
    }
}

/// A `FromDeriveInput` receiver with every receiver field, named attributes, forwarding of
/// `doc` and `supports(struct_named, enum_newtype, enum_unit)`.
#[derive(Debug)]
struct Receiver {
    ident: syn::Ident,
    generics: syn::Generics,
    vis: syn::Visibility,
    attrs: Vec<syn::Attribute>,
    data: ::vornell::ast::Data<syn::Variant, syn::Field>,
    mode: Option<Mode>,
}

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromDeriveInput for Receiver {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result<Self> {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_mode: (
            ::core::primitive::bool,
            ::vornell::export::Option<Option<Mode>>,
        ) = (false, ::vornell::export::None);
        let mut __fwd_attrs: ::vornell::export::Vec<::vornell::export::syn::Attribute> =
            ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option<_> = ::vornell::export::None;
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my" => {
                    match ::vornell::util::parse_attribute_to_meta_list(__attr) {
                        ::vornell::export::Ok(__data) => {
                            match ::vornell::export::NestedMeta::parse_meta_list(__data.tokens) {
                                ::vornell::export::Ok(ref __items) => {
                                    if __items.is_empty() {
                                        continue;
                                    }
                                    for __item in __items {
                                        match *__item {
                                            ::vornell::export::NestedMeta::Meta(ref __inner) => {
                                                let __name =
                                                    ::vornell::util::path_to_string(__inner.path());
                                                match __name.as_str() {
                                                    "mode" => {
                                                        if !__slot_mode.0 {
                                                            __slot_mode = (
                                                                true,
                                                                __errors.handle(
                                                                    ::vornell::FromMeta::from_meta(
                                                                        __inner,
                                                                    )
                                                                    .map_err(|e| {
                                                                        e.with_span(&__inner)
                                                                            .at("mode")
                                                                    }),
                                                                ),
                                                            );
                                                        } else {
                                                            __errors.push(
                                                                ::vornell::Error::duplicate_field(
                                                                    "mode",
                                                                )
                                                                .with_span(&__inner),
                                                            );
                                                        }
                                                    }
                                                    __other => {
                                                        __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["mode"]).with_span(__inner));
                                                    }
                                                }
                                            }
                                            ::vornell::export::NestedMeta::Lit(ref __inner) => {
                                                __errors.push(
                                                    ::vornell::Error::unsupported_format("literal")
                                                        .with_span(__inner),
                                                );
                                            }
                                        }
                                    }
                                }
                                ::vornell::export::Err(__err) => {
                                    __errors.push(::vornell::export::From::from(__err));
                                }
                            }
                        }
                        ::vornell::export::Err(__err) => {
                            __errors.push(__err);
                        }
                    }
                }
                "doc" => __fwd_attrs.push(::core::clone::Clone::clone(__attr)),
                _ => continue,
            }
        }
        __slot_attrs = ::vornell::export::Some(__fwd_attrs);
        #[allow(unused_variables)]
        fn __validate_body(__body: &::vornell::export::syn::Data) -> ::vornell::Result<()> {
            {
                let struct_check = ::vornell::util::ShapeSet::new(::vornell::export::vec![
                    ::vornell::util::Shape::Named
                ]);
                let enum_check = ::vornell::util::ShapeSet::new(::vornell::export::vec![
                    ::vornell::util::Shape::Newtype,
                    ::vornell::util::Shape::Unit,
                ]);
                match *__body {
                    ::vornell::export::syn::Data::Enum(ref data) => {
                        if enum_check.is_empty() {
                            return ::vornell::export::Err(
                                ::vornell::Error::unsupported_shape_with_expected(
                                    "enum",
                                    &::vornell::export::format!("struct with {}", struct_check),
                                ),
                            );
                        }
                        let mut variant_errors = ::vornell::Error::accumulator();
                        for variant in &data.variants {
                            variant_errors.handle(enum_check.check(variant));
                        }
                        variant_errors.finish()
                    }
                    ::vornell::export::syn::Data::Struct(ref struct_data) => {
                        if struct_check.is_empty() {
                            return ::vornell::export::Err(
                                ::vornell::Error::unsupported_shape_with_expected(
                                    "struct",
                                    &::vornell::export::format!("enum with {}", enum_check),
                                ),
                            );
                        }
                        struct_check.check(struct_data)
                    }
                    ::vornell::export::syn::Data::Union(_) => {
                        ::vornell::export::Err(::vornell::Error::unsupported_shape("union"))
                    }
                }
            }
        }
        __errors.handle(__validate_body(&__di.data));
        if !__slot_mode.0 {
            match <Option<Mode> as ::vornell::FromMeta>::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_mode.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => __errors.push(::vornell::Error::missing_field("mode")),
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Receiver {
            ident: ::core::clone::Clone::clone(&__di.ident),
            generics: ::vornell::FromGenerics::from_generics(&__di.generics)?,
            vis: ::core::clone::Clone::clone(&__di.vis),
            attrs: __slot_attrs.expect("Errors were already checked"),
            data: ::vornell::ast::Data::try_from(&__di.data)?,
            mode: __slot_mode
                .1
                .expect("Uninitialized fields without defaults were already checked"),
        })
    }
}

/// A `FromVariant` receiver with `supports(unit, newtype)` and the `fields` receiver.
#[derive(Debug)]
struct VariantReceiver {
    ident: syn::Ident,
    discriminant: Option<syn::Expr>,
    fields: ::vornell::ast::Fields<syn::Field>,
}

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromVariant for VariantReceiver {
    fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result<Self> {
        let mut __errors = ::vornell::Error::accumulator();
        __errors.handle(
            ::vornell::util::ShapeSet::new(::vornell::export::vec![
                ::vornell::util::Shape::Newtype,
                ::vornell::util::Shape::Unit,
            ])
            .check(&__variant.fields),
        );
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__variant.ident),
            discriminant: __variant
                .discriminant
                .as_ref()
                .map(|(_, expr)| ::core::clone::Clone::clone(expr)),
            fields: ::vornell::ast::Fields::try_from(&__variant.fields)?,
        })
    }
}

/// A `FromField` receiver with `from_ident`-style default and `ident`, `ty`, `vis`.
#[derive(Debug)]
struct FieldReceiver {
    ident: Option<syn::Ident>,
    ty: syn::Type,
    vis: syn::Visibility,
}

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromField for FieldReceiver {
    fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result<Self> {
        let mut __errors = ::vornell::Error::accumulator();
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__field.ident),
            ty: ::core::clone::Clone::clone(&__field.ty),
            vis: ::core::clone::Clone::clone(&__field.vis),
        })
    }
}

/// A `FromTypeParam` receiver with `ident`, `bounds` and `default`.
#[derive(Debug)]
struct TypeParamReceiver {
    ident: syn::Ident,
    bounds: Vec<syn::TypeParamBound>,
    default: Option<syn::Type>,
}

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromTypeParam for TypeParamReceiver {
    fn from_type_param(
        __type_param: &::vornell::export::syn::TypeParam,
    ) -> ::vornell::Result<Self> {
        let mut __errors = ::vornell::Error::accumulator();
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__type_param.ident),
            bounds: ::core::iter::Iterator::collect::<::vornell::export::Vec<_>>(
                ::core::iter::IntoIterator::into_iter(::core::clone::Clone::clone(
                    &__type_param.bounds,
                )),
            ),
            default: ::core::clone::Clone::clone(&__type_param.default),
        })
    }
}

/// A `FromAttributes` newtype delegating to the inner type, with a container `map`.
#[derive(Debug)]
struct AttrsOnly(Vec<syn::Attribute>);

#[automatically_derived]
#[allow(clippy::manual_unwrap_or_default)]
impl ::vornell::FromAttributes for AttrsOnly {
    fn from_attributes(__di: &[::vornell::export::syn::Attribute]) -> ::vornell::Result<Self> {
        ::vornell::export::Ok(AttrsOnly(::vornell::FromAttributes::from_attributes(__di)?))
            .map(keep_two)
    }
}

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
        ::vornell::FromField::from_field(&body.fields.iter().next().unwrap()).unwrap();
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
