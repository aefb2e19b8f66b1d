// A tuple struct of two fields has no names for a record literal.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
struct Pair(String, String);

fn main() {}
