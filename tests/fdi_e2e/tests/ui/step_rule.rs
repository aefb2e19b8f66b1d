// A problem of the container hides the problems of its fields.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(from_ident, default)]
struct Opts {
    #[vornell(bogus)]
    a: String,
}

fn main() {}
