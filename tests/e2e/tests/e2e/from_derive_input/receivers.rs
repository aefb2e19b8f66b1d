//! Receiver fields: parts of the declaration itself, copied or converted whatever order they are
//! declared in, and never read from attributes.

use vornell::{ast, FromDeriveInput};
use vornell_e2e::{at, failure, input, parse, paths};

/// Every receiver, in an order of its own around one ordinary field. The helper attribute on
/// `vis` is not read: a receiver has no options.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), forward_attrs)]
struct Everything {
    data: ast::Data<syn::Variant, syn::Field>,
    attrs: Vec<syn::Attribute>,
    #[vornell(rename = "ignored")]
    vis: syn::Visibility,
    #[vornell(default)]
    count: u32,
    ident: syn::Ident,
    generics: syn::Generics,
}

/// The body read for its kind alone: `()` records keep nothing of the fields or variants.
#[derive(Debug, FromDeriveInput)]
struct BodyKind {
    data: ast::Data<(), ()>,
}

#[test]
fn receivers_copy_the_declaration() {
    let di = input(
        "/// Docs.\n\
         #[sample(count = 3)]\n\
         #[allow(dead_code)]\n\
         pub(crate) struct Target<'a, T: Clone> where T: 'a { first: &'a T, second: u8 }",
    );
    let options = Everything::from_derive_input(&di).unwrap();
    assert_eq!(options.ident, "Target");
    assert_eq!(options.vis, parse::<syn::Visibility>("pub(crate)"));
    assert_eq!(options.generics, di.generics);
    assert_eq!(options.generics.params.len(), 2);
    assert!(options.generics.where_clause.is_some());
    // The named attribute is read, never forwarded; the doc comment and the rest are.
    assert_eq!(paths(&options.attrs), ["doc", "allow"]);
    assert_eq!(options.count, 3);
    let fields = options.data.take_struct().expect("a struct body");
    assert!(fields.is_struct());
    let names: Vec<String> = fields
        .iter()
        .map(|field| field.ident.as_ref().unwrap().to_string())
        .collect();
    assert_eq!(names, ["first", "second"]);
    assert!(BodyKind::from_derive_input(&di).unwrap().data.is_struct());
}

#[test]
fn data_of_an_enum_holds_its_variants() {
    let di = input("enum Mode { Fast, Slow(u8) }");
    assert!(BodyKind::from_derive_input(&di).unwrap().data.is_enum());
    let options = Everything::from_derive_input(&di).unwrap();
    assert_eq!(options.ident, "Mode");
    assert_eq!(options.vis, syn::Visibility::Inherited);
    assert!(options.attrs.is_empty());
    assert_eq!(options.count, 0);
    let variants = options.data.take_enum().expect("an enum body");
    let names: Vec<String> = variants.iter().map(|v| v.ident.to_string()).collect();
    assert_eq!(names, ["Fast", "Slow"]);
}

#[test]
fn a_receiver_is_no_name_in_attributes() {
    // The unknown names get no suggestion: "count" is the only readable name, and far off.
    let errors = failure(Everything::from_derive_input(&input(
        "#[sample(ident = \"x\", vis)] struct S;",
    )));
    assert_eq!(
        errors,
        [
            at("Unknown field: `ident`", "1:10-1:21"),
            at("Unknown field: `vis`", "1:23-1:26"),
        ]
    );
}

#[test]
fn a_receiver_that_cannot_convert_fails_alone() {
    // A union reaches the `data` conversion, which refuses it at its keyword.
    let errors = failure(Everything::from_derive_input(&input("union U { a: u8 }")));
    assert_eq!(errors, [at("Unions are not supported", "1:1-1:6")]);
}

/// The receivers alone, without `attributes(...)`: nothing is read from attributes, and an
/// `attrs` receiver without `forward_attrs` gets an empty list.
#[derive(Debug, FromDeriveInput)]
struct OnlyReceivers {
    ident: syn::Ident,
    attrs: Vec<syn::Attribute>,
}

#[test]
fn receivers_without_attribute_names() {
    let options =
        OnlyReceivers::from_derive_input(&input("#[sample(x)] #[doc = \"d\"] struct Quiet;"))
            .unwrap();
    assert_eq!(options.ident, "Quiet");
    assert!(options.attrs.is_empty());
}

/// A field named like a receiver of another derive is an ordinary field here.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample))]
struct NotMine {
    ty: String,
    #[vornell(default)]
    bounds: u8,
}

#[test]
fn receiver_names_of_other_derives_are_ordinary_fields() {
    let options = NotMine::from_derive_input(&input("#[sample(ty = \"u8\")] struct S;")).unwrap();
    assert_eq!(options.ty, "u8");
    assert_eq!(options.bounds, 0);
}
