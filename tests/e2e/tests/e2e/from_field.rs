//! FromField: an option type reads a field and its attributes.

use vornell::FromField;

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
