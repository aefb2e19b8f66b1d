// Only one field may take the leftover items; each flatten field is named.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(attributes(opts))]
struct Opts {
    #[vornell(flatten)]
    first: String,
    plain: String,
    #[vornell(flatten)]
    second: String,
}

fn main() {}
