// The `attrs` receiver knows only `with`.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(forward_attrs)]
struct Misspelt {
    #[vornell(wth = convert)]
    attrs: Vec<String>,
}

#[derive(FromDeriveInput)]
#[vornell(forward_attrs)]
struct Twice {
    #[vornell(with = convert, with = other)]
    attrs: Vec<String>,
}

fn main() {}
