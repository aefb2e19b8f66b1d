//! Body records: styles, field lists and bodies, read from the syntax tree.

mod support;

use support::{diag, failure, parse};
use vornell::ast::{Data, Fields, Style};
use vornell::{Error, FromField, FromVariant};

fn input(text: &str) -> syn::DeriveInput {
    parse(text)
}

fn struct_fields(text: &str) -> syn::Fields {
    match input(text).data {
        syn::Data::Struct(body) => body.fields,
        _ => panic!("not a struct: {}", text),
    }
}

#[test]
fn a_field_list_takes_its_style_and_no_elements() {
    let cases = [
        ("struct S { a: bool }", Style::Struct),
        ("struct S(bool);", Style::Tuple),
        ("struct S;", Style::Unit),
    ];
    for (text, style) in cases {
        let fields = Fields::<()>::empty_from(&struct_fields(text));
        assert_eq!(fields.style, style, "for `{}`", text);
        assert!(fields.is_empty());
        assert!(fields.span().is_none());
    }
}

#[test]
fn style_queries() {
    let cases = [
        (Style::Tuple, 1, true, false, false),
        (Style::Tuple, 0, false, false, false),
        (Style::Tuple, 2, false, false, false),
        (Style::Struct, 1, false, false, true),
        (Style::Unit, 0, false, true, false),
    ];
    for (style, count, newtype, unit, named) in cases {
        let fields = Fields::new(style, vec![(); count]);
        assert_eq!(fields.is_newtype(), newtype, "{:?} of {}", style, count);
        assert_eq!(fields.is_unit(), unit);
        assert_eq!(fields.is_struct(), named);
        assert_eq!(fields.is_tuple(), style == Style::Tuple);
        assert_eq!(fields.len(), count);
    }
}

#[test]
fn mapping_keeps_style_and_order() {
    let fields = Fields::new(Style::Struct, vec![1, 2, 3]);
    let doubled = fields.as_ref().map(|n| n * 2);
    assert_eq!(doubled.fields, [2, 4, 6]);
    assert_eq!(doubled.style, Style::Struct);
    assert_eq!(fields.iter().sum::<i32>(), 6);
    assert_eq!((&fields).into_iter().count(), 3);
    assert_eq!(fields.split(), (Style::Struct, vec![1, 2, 3]));
}

#[test]
fn a_body_starts_empty_with_its_kind() {
    let named = Data::<(), ()>::try_empty_from(&input("struct S { a: u8 }").data).unwrap();
    assert_eq!(named, Data::Struct(Fields::new(Style::Struct, vec![])));
    let variants = Data::<(), ()>::try_empty_from(&input("enum E { A, B }").data).unwrap();
    assert_eq!(variants, Data::Enum(vec![]));
    let union = Data::<(), ()>::try_empty_from(&input("union U { a: u8 }").data);
    assert_eq!(failure(union), [diag("Unions are not supported", None)]);
}

#[test]
fn mapping_the_other_kind_changes_nothing() {
    let enum_body: Data<i32, i32> = Data::Enum(vec![1, 2]);
    assert_eq!(
        enum_body.clone().map_struct_fields(|f| f + 1),
        Data::Enum(vec![1, 2])
    );
    assert_eq!(
        enum_body.map_enum_variants(|v| v * 10),
        Data::Enum(vec![10, 20])
    );
    let struct_body: Data<i32, i32> = Data::Struct(Fields::new(Style::Tuple, vec![5]));
    assert_eq!(
        struct_body.clone().map_enum_variants(|v| v + 1),
        struct_body
    );
    assert_eq!(
        struct_body.clone().map_struct_fields(|f| f + 1),
        Data::Struct(Fields::new(Style::Tuple, vec![6]))
    );
    assert!(struct_body.is_struct() && !struct_body.is_enum());
    assert_eq!(
        struct_body.as_ref().take_struct().map(|f| *f.fields[0]),
        Some(5)
    );
    assert_eq!(struct_body.take_enum(), None);
}

/// A field reader that refuses fields named `bad`.
#[derive(Debug, PartialEq)]
struct Name(String);

impl FromField for Name {
    fn from_field(field: &syn::Field) -> vornell::Result<Self> {
        let ident = field
            .ident
            .as_ref()
            .map(|i| i.to_string())
            .unwrap_or_default();
        if ident.starts_with("bad") {
            return Err(Error::custom("bad field").with_span(field));
        }
        Ok(Name(ident))
    }
}

impl FromVariant for Name {
    fn from_variant(variant: &syn::Variant) -> vornell::Result<Self> {
        let ident = variant.ident.to_string();
        if ident.starts_with("Bad") {
            return Err(Error::custom("bad variant").with_span(&variant.ident));
        }
        Ok(Name(ident))
    }
}

#[test]
fn reading_a_body_reads_every_element() {
    let data = Data::<Name, Name>::try_from(&input("struct S { a: u8, b: u8 }").data).unwrap();
    let fields = data.take_struct().expect("a struct body");
    assert_eq!(fields.fields, [Name("a".into()), Name("b".into())]);
    assert_eq!(
        support::span_text(fields.span().unwrap()),
        Some("1:10-1:26".into())
    );
    let data = Data::<Name, Name>::try_from(&input("enum E { A, B(u8) }").data).unwrap();
    assert_eq!(data, Data::Enum(vec![Name("A".into()), Name("B".into())]));
    let unit = Fields::<Name>::try_from(&struct_fields("struct S;")).unwrap();
    assert!(unit.is_unit() && unit.span().is_none());
}

#[test]
fn reading_a_body_reports_every_element_that_fails() {
    let fields = struct_fields("struct S { bad1: u8, ok: u8, bad2: u8 }");
    assert_eq!(
        failure(Fields::<Name>::try_from(&fields)),
        [
            diag("bad field", Some("1:12-1:20")),
            diag("bad field", Some("1:30-1:38"))
        ]
    );
    let variants = Data::<Name, Name>::try_from(&input("enum E { BadA, B, BadC }").data);
    assert_eq!(
        failure(variants),
        [
            diag("bad variant", Some("1:10-1:14")),
            diag("bad variant", Some("1:19-1:23"))
        ]
    );
    let union = Data::<Name, Name>::try_from(&input("union U { a: u8 }").data);
    assert_eq!(
        failure(union),
        [diag("Unions are not supported", Some("1:1-1:6"))]
    );
}

#[test]
fn the_syntax_nodes_read_themselves() {
    let data =
        Data::<syn::Variant, syn::Field>::try_from(&input("struct S(u8, u16);").data).unwrap();
    let fields = data.take_struct().unwrap();
    assert!(fields.is_tuple() && fields.len() == 2);
    let units = Data::<(), ()>::try_from(&input("enum E { A, B }").data).unwrap();
    assert_eq!(units, Data::Enum(vec![(), ()]));
}

#[test]
fn the_outer_traits_clone_their_syntax_node() {
    use vornell::{FromAttributes, FromDeriveInput, FromGenerics, FromTypeParam};
    let input = input("#[a] struct S<T: Clone> { f: T }");
    assert_eq!(syn::DeriveInput::from_derive_input(&input).unwrap(), input);
    assert_eq!(
        syn::Generics::from_generics(&input.generics).unwrap(),
        input.generics
    );
    let param: syn::TypeParam = parse("T: Clone");
    assert_eq!(syn::TypeParam::from_type_param(&param).unwrap(), param);
    assert_eq!(
        Vec::<syn::Attribute>::from_attributes(&input.attrs).unwrap(),
        input.attrs
    );
    let variant: syn::Variant = parse("V(u8)");
    assert_eq!(syn::Variant::from_variant(&variant).unwrap(), variant);
}
