//! FromVariant: an option type reads an enum variant and checks its shape.

use vornell::FromVariant;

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
