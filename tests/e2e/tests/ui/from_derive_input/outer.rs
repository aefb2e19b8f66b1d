// The options of the outer derives: the `attrs` receiver's own options, `from_ident` and the
// name lists.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(forward_attrs)]
struct Typo {
    #[vornell(wth = f)]
    attrs: Vec<syn::Attribute>,
}

#[derive(FromDeriveInput)]
#[vornell(forward_attrs)]
struct Twice {
    #[vornell(with = f, with = g)]
    attrs: Vec<syn::Attribute>,
}

// `from_ident` sets the container default, so a later `default` is a repeat.
#[derive(FromDeriveInput)]
#[vornell(from_ident, default)]
struct Late {}

#[derive(FromDeriveInput)]
#[vornell(forward_attrs(doc, "x"))]
struct Filter {}

#[derive(FromDeriveInput)]
#[vornell(attributes(a = 1))]
struct Names {}

fn main() {}
