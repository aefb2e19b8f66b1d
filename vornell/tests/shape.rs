//! Shape sets: which bodies `supports(...)` accepts and how a refusal reads.

mod support;

use support::{diag, only_failure, parse};
use vornell::util::{Shape, ShapeSet};

fn variant(text: &str) -> syn::Variant {
    parse(text)
}

fn struct_body(text: &str) -> syn::DataStruct {
    let input: syn::DeriveInput = parse(text);
    match input.data {
        syn::Data::Struct(body) => body,
        _ => panic!("not a struct: {}", text),
    }
}

#[test]
fn each_shape_accepts_its_bodies() {
    use Shape::*;
    // (variant, shapes, accepted)
    let cases: &[(&str, &[Shape], bool)] = &[
        ("V { a: u8 }", &[Named], true),
        ("V {}", &[Named], true),
        ("V(u8)", &[Newtype], true),
        ("V(u8)", &[Tuple], true),
        ("V(u8, u8)", &[Tuple], true),
        ("V()", &[Tuple], true),
        ("V(u8, u8)", &[Newtype], false),
        ("V", &[Unit], true),
        ("V", &[Named, Tuple, Newtype], false),
        ("V { a: u8 }", &[Tuple, Newtype, Unit], false),
        ("V(u8)", &[], false),
    ];
    for (text, shapes, accepted) in cases {
        let set = ShapeSet::new(shapes.to_vec());
        assert_eq!(
            set.check(&variant(text)).is_ok(),
            *accepted,
            "{} with {:?}",
            text,
            shapes
        );
    }
}

#[test]
fn a_refusal_names_the_shape_found_and_the_shapes_accepted() {
    let set = ShapeSet::new(vec![Shape::Named, Shape::Unit]);
    let got = only_failure(set.check(&variant("V(u8, u16)")));
    assert_eq!(
        got,
        diag(
            "Unsupported shape `tuple fields`. Expected named fields or no fields.",
            Some("1:1-1:11")
        )
    );
    let newtype = only_failure(ShapeSet::new(vec![Shape::Unit]).check(&variant("V(u8)")));
    assert_eq!(
        newtype.message,
        "Unsupported shape `one tuple field`. Expected no fields."
    );
}

#[test]
fn a_struct_body_is_refused_at_its_fields() {
    let set = ShapeSet::new(vec![Shape::Unit]);
    let named = only_failure(set.check(&struct_body("struct S { a: u8 }")));
    assert_eq!(
        named,
        diag(
            "Unsupported shape `named fields`. Expected no fields.",
            Some("1:10-1:19")
        )
    );
    let set = ShapeSet::new(vec![Shape::Named]);
    let unit = only_failure(set.check(&struct_body("struct S;")));
    assert_eq!(
        unit,
        diag(
            "Unsupported shape `no fields`. Expected named fields.",
            Some("1:1-1:7")
        )
    );
    assert!(set.check(&struct_body("struct S { a: u8 }")).is_ok());
}

#[test]
fn a_field_list_is_refused_at_its_delimiters() {
    let set = ShapeSet::new(vec![Shape::Named]);
    let fields = variant("V(u8)").fields;
    let got = only_failure(set.check(&fields));
    assert_eq!(got.span.as_deref(), Some("1:2-1:6"));
    let unit = only_failure(set.check(&variant("V").fields));
    assert_eq!(unit.span, None);
}

#[test]
fn the_display_text_lists_the_accepted_shapes() {
    use Shape::*;
    let cases: &[(&[Shape], &str)] = &[
        (&[], "no shape"),
        (&[Named], "named fields"),
        (&[Unit, Named], "named fields or no fields"),
        (&[Newtype, Unit], "one tuple field or no fields"),
        (
            &[Named, Newtype, Unit],
            "named fields, one tuple field or no fields",
        ),
        (
            &[Named, Tuple, Newtype, Unit],
            "named fields, tuple fields or no fields",
        ),
        (&[Tuple, Tuple], "tuple fields"),
    ];
    for (shapes, text) in cases {
        assert_eq!(
            ShapeSet::new(shapes.to_vec()).to_string(),
            *text,
            "for {:?}",
            shapes
        );
    }
}

#[test]
fn an_empty_set_accepts_nothing() {
    assert!(ShapeSet::new(vec![]).is_empty());
    assert!(!ShapeSet::new(vec![Shape::Unit]).is_empty());
    for text in ["V", "V(u8)", "V(u8, u8)", "V { a: u8 }"] {
        assert!(
            ShapeSet::new(vec![]).check(&variant(text)).is_err(),
            "{}",
            text
        );
    }
}
