// A helper list whose input ends too early is reported at its closing delimiter, so that each
// of several such attributes is told apart.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(attributes(a))]
struct Container {
    #[vornell(rename = )]
    a: u8,
    #[vornell(default = 'a)]
    b: u8,
    #[vornell(skip, map = )]
    c: u8,
}

#[derive(FromDeriveInput)]
#[vornell(supports(struct_named, a = ))]
struct Nested {}

fn main() {}
