use vornell::{FromAttributes, FromField, FromVariant};

#[derive(FromAttributes)]
struct CollectsNothing {
    flag: bool,
}

#[derive(FromField)]
struct Unnamed(u8);

#[derive(FromVariant)]
#[vornell(supports(named, struct_named))]
struct BadShape {
    ident: syn::Ident,
}

#[derive(FromVariant)]
enum NotAStruct {
    A,
    B(u8),
}

fn main() {}
