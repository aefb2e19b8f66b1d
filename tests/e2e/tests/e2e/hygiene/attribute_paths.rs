//! Attributes named by paths of several segments are read and forwarded by their path, segment
//! by segment; a path that only shares a segment or a suffix is neither.

use vornell::{FromAttributes, FromDeriveInput, FromField};
use vornell_e2e::{input, paths};

#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(my::opts, plain), forward_attrs(rustfmt::skip, tool::nested::mark))]
pub struct Derive {
    pub attrs: Vec<syn::Attribute>,
    #[vornell(default)]
    pub a: u8,
    #[vornell(default)]
    pub b: u8,
}

#[test]
fn multi_segment_names_are_read_and_forwarded() {
    let di = input(
        "#[my::opts(a = 1)] #[opts(a = 9)] #[other::my::opts(a = 9)] #[plain(b = 2)] \
         #[rustfmt::skip] #[skip] #[tool::nested::mark] #[tool::mark] #[nested::mark] struct S;",
    );
    let options = Derive::from_derive_input(&di).unwrap();
    assert_eq!((options.a, options.b), (1, 2));
    assert_eq!(paths(&options.attrs), ["rustfmt :: skip", "tool :: nested :: mark"]);
}

#[test]
fn a_leading_double_colon_names_the_same_path() {
    let options = Derive::from_derive_input(&input("#[::my::opts(a = 3)] #[::rustfmt::skip] struct S;")).unwrap();
    assert_eq!(options.a, 3);
    assert_eq!(paths(&options.attrs), [":: rustfmt :: skip"]);
}

#[derive(Debug, FromAttributes)]
#[vornell(attributes(a::b), forward_attrs(c::d))]
pub struct Attributes {
    pub attrs: Vec<syn::Attribute>,
    pub level: u8,
}

#[derive(Debug, FromField)]
#[vornell(attributes(field::opts))]
pub struct Field {
    pub level: u8,
}

#[test]
fn every_outer_derive_matches_paths() {
    let attrs = input("#[a::b(level = 4)] #[c::d] #[c] #[d] struct S;").attrs;
    let options = Attributes::from_attributes(&attrs).unwrap();
    assert_eq!(options.level, 4);
    assert_eq!(paths(&options.attrs), ["c :: d"]);

    let syn::Data::Struct(data) = input("struct S { #[field::opts(level = 5)] x: u8 }").data else {
        unreachable!("a struct")
    };
    assert_eq!(Field::from_field(data.fields.iter().next().unwrap()).unwrap().level, 5);
}
