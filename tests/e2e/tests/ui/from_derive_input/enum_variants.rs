// FromDeriveInput reads into a struct: every variant of an enum is refused, and the variants'
// own attributes are not read.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
enum Opts {
    A,
    #[vornell(bogus)]
    B(u8),
    C { x: u8 },
}

fn main() {}
