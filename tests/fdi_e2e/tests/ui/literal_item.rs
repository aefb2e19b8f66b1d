use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(attributes(a), "text")]
struct Opts {}

fn main() {}
