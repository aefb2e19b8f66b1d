use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell]
struct Opts {}

fn main() {}
