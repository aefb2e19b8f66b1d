//! FromAttributes: an option type reads a list of attributes, with no item around them.

use vornell::FromAttributes;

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
