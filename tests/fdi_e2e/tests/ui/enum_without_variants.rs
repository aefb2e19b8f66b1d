use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
enum Opts {}

fn main() {}
