//! `supports(...)`: the body shapes that the generated code accepts, checked after the
//! attributes were read and before the missing fields.

use vornell::FromDeriveInput;
use vornell_e2e::{at, call_site, failure, input};

/// Structs with named fields and enums of unit variants.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), supports(struct_named, enum_unit))]
struct Shaped {
    ident: syn::Ident,
    #[vornell(default)]
    level: u8,
}

#[test]
fn accepted_shapes_pass() {
    for text in [
        "struct S { a: u8 }",
        "struct S {}",
        "enum E { A, B }",
        "enum E {}",
    ] {
        let shaped = Shaped::from_derive_input(&input(text)).unwrap();
        assert_eq!(
            (shaped.ident.to_string().len(), shaped.level),
            (1, 0),
            "{}",
            text
        );
    }
}

#[test]
fn a_refused_struct_is_reported_at_its_fields() {
    let cases = [
        (
            "struct S(u8, u16);",
            at(
                "Unsupported shape `tuple fields`. Expected named fields.",
                "1:9-1:18",
            ),
        ),
        (
            "struct S(u8);",
            at(
                "Unsupported shape `one tuple field`. Expected named fields.",
                "1:9-1:13",
            ),
        ),
        (
            "struct S;",
            at(
                "Unsupported shape `no fields`. Expected named fields.",
                "1:1-1:7",
            ),
        ),
    ];
    for (text, expected) in cases {
        assert_eq!(
            failure(Shaped::from_derive_input(&input(text))),
            [expected],
            "{}",
            text
        );
    }
}

#[test]
fn every_refused_variant_is_reported() {
    let errors = failure(Shaped::from_derive_input(&input(
        "enum E { A, B(u8), C { c: u8 } }",
    )));
    assert_eq!(
        errors,
        [
            at(
                "Unsupported shape `one tuple field`. Expected no fields.",
                "1:13-1:18"
            ),
            at(
                "Unsupported shape `named fields`. Expected no fields.",
                "1:20-1:31"
            ),
        ]
    );
}

#[test]
fn a_union_is_refused_whatever_the_set() {
    let errors = failure(Shaped::from_derive_input(&input("union U { a: u8 }")));
    assert_eq!(errors, [call_site("Unsupported shape `union`")]);
    assert_eq!(
        failure(Nothing::from_derive_input(&input("union U { a: u8 }"))),
        [call_site("Unsupported shape `union`")]
    );
}

#[test]
fn the_shape_error_stands_between_item_errors_and_missing_fields() {
    let required =
        Required::from_derive_input(&input("#[sample(name = \"n\")] struct S { a: u8 }")).unwrap();
    assert_eq!(required.name, "n");
    let errors = failure(Required::from_derive_input(&input(
        "#[sample(x)] struct S(u8, u8);",
    )));
    assert_eq!(
        errors,
        [
            at("Unknown field: `x`", "1:10-1:11"),
            at(
                "Unsupported shape `tuple fields`. Expected named fields.",
                "1:22-1:30"
            ),
            call_site("Missing field `name`"),
        ]
    );
}

/// A required field beside the shape check.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), supports(struct_named))]
struct Required {
    name: String,
}

#[derive(Debug, FromDeriveInput)]
#[vornell(supports(struct_any))]
struct StructsOnly {}

#[derive(Debug, FromDeriveInput)]
#[vornell(supports(enum_any))]
struct EnumsOnly {}

#[derive(Debug, FromDeriveInput)]
#[vornell(supports())]
struct Nothing {}

#[derive(Debug, FromDeriveInput)]
#[vornell(supports(any))]
struct Anything {}

#[test]
fn a_refused_kind_of_body_is_reported_at_the_call_site() {
    assert!(StructsOnly::from_derive_input(&input("struct S(u8);")).is_ok());
    assert!(EnumsOnly::from_derive_input(&input("enum E { A(u8), B { b: u8 }, C }")).is_ok());
    let cases = [
        (
            failure(StructsOnly::from_derive_input(&input("enum E { A }"))),
            "Unsupported shape `enum`. Expected struct with named fields, tuple fields or no fields.",
        ),
        (
            failure(EnumsOnly::from_derive_input(&input("struct S { a: u8 }"))),
            "Unsupported shape `struct`. Expected enum with named fields, tuple fields or no fields.",
        ),
        (
            failure(Nothing::from_derive_input(&input("struct S;"))),
            "Unsupported shape `struct`. Expected enum with no shape.",
        ),
        (
            failure(Nothing::from_derive_input(&input("enum E {}"))),
            "Unsupported shape `enum`. Expected struct with no shape.",
        ),
    ];
    for (errors, message) in cases {
        assert_eq!(errors, [call_site(message)]);
    }
}

#[test]
fn any_accepts_every_body() {
    for text in ["struct S(u8, u8);", "enum E { A(u8) }", "union U { a: u8 }"] {
        assert!(
            Anything::from_derive_input(&input(text)).is_ok(),
            "{}",
            text
        );
    }
}
