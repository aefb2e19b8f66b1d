//! Option types deriving FromField, FromTypeParam, FromVariant and FromAttributes read parts of
//! syn declarations.
#![deny(warnings)]

use vornell::{FromAttributes, FromField, FromTypeParam, FromVariant};

#[derive(FromField)]
#[vornell(attributes(opt), forward_attrs(doc))]
struct FieldOpts {
    ident: Option<syn::Ident>,
    ty: syn::Type,
    vis: syn::Visibility,
    attrs: Vec<syn::Attribute>,
    #[vornell(default)]
    rename: Option<String>,
}

#[test]
fn from_field_reads_the_field_and_its_attributes() {
    let item: syn::ItemStruct =
        syn::parse_str(r#"struct S { /// docs
        #[opt(rename = "x")] #[other] pub a: u8 }"#).unwrap();
    let field = FieldOpts::from_field(item.fields.iter().next().unwrap()).unwrap();
    assert_eq!(field.ident.unwrap().to_string(), "a");
    assert_eq!(field.rename.as_deref(), Some("x"));
    assert_eq!(field.attrs.len(), 1);
    assert!(matches!(field.vis, syn::Visibility::Public(_)));
    assert!(matches!(field.ty, syn::Type::Path(_)));
}

#[derive(FromTypeParam)]
#[vornell(attributes(tp), from_ident)]
struct ParamOpts {
    ident: syn::Ident,
    bounds: Vec<syn::TypeParamBound>,
    default: Option<syn::Type>,
    size: Option<u8>,
}

impl From<syn::Ident> for ParamOpts {
    fn from(ident: syn::Ident) -> Self {
        ParamOpts { ident, bounds: vec![], default: None, size: Some(9) }
    }
}

fn type_param(text: &str) -> syn::TypeParam {
    let generics: syn::Generics = syn::parse_str(text).unwrap();
    match generics.params.into_iter().next().unwrap() {
        syn::GenericParam::Type(param) => param,
        _ => panic!("not a type parameter: {text}"),
    }
}

#[test]
fn from_type_param_reads_the_parameter() {
    let read = ParamOpts::from_type_param(&type_param("<#[tp(size = 2)] T: Clone + Copy = u8>")).unwrap();
    assert_eq!(read.ident.to_string(), "T");
    assert_eq!(read.bounds.len(), 2);
    assert!(read.default.is_some());
    assert_eq!(read.size, Some(2));
    // Without the attribute the default made from the identifier fills the field.
    assert_eq!(ParamOpts::from_type_param(&type_param("<U>")).unwrap().size, Some(9));
}

#[derive(FromVariant)]
#[vornell(attributes(v), supports(unit, newtype))]
struct VariantOpts {
    ident: syn::Ident,
    discriminant: Option<syn::Expr>,
    fields: vornell::ast::Fields<syn::Field>,
    #[vornell(default)]
    skip: bool,
}

#[test]
fn from_variant_reads_the_variant_and_checks_its_shape() {
    let item: syn::ItemEnum = syn::parse_str("enum E { #[v(skip)] A = 1, B(u8), C { x: u8 } }").unwrap();
    let a = VariantOpts::from_variant(&item.variants[0]).unwrap();
    assert!(a.skip);
    assert!(a.discriminant.is_some());
    assert_eq!(a.ident.to_string(), "A");
    assert_eq!(VariantOpts::from_variant(&item.variants[1]).unwrap().fields.len(), 1);
    assert!(VariantOpts::from_variant(&item.variants[2]).is_err());
}

#[derive(Debug, FromAttributes)]
#[vornell(attributes(opts), forward_attrs)]
struct AttrOpts {
    attrs: Vec<syn::Attribute>,
    // No item, no identifier to receive: `ident` is an option like any other.
    ident: Option<String>,
    #[vornell(default)]
    flag: bool,
}

#[derive(FromAttributes)]
struct AttrNewtype(AttrOpts);

#[test]
fn from_attributes_reads_a_list_of_attributes() {
    let item: syn::ItemStruct = syn::parse_str(r#"#[opts(flag, ident = "n")] #[doc = "x"] struct S;"#).unwrap();
    let read = AttrOpts::from_attributes(&item.attrs).unwrap();
    assert!(read.flag);
    assert_eq!(read.ident.as_deref(), Some("n"));
    assert_eq!(read.attrs.len(), 1);
    assert!(AttrNewtype::from_attributes(&item.attrs).unwrap().0.flag);
    let bad: syn::ItemStruct = syn::parse_str("#[opts(bogus)] struct S;").unwrap();
    assert!(AttrOpts::from_attributes(&bad.attrs).unwrap_err().to_string().contains("bogus"));
}
