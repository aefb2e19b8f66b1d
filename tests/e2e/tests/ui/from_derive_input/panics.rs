// Inputs that the derive does not support end it with a panic.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell]
struct Bare {}

#[derive(FromDeriveInput)]
#[vornell = "x"]
struct Value {}

#[derive(FromDeriveInput)]
#[vornell(attributes(a), "x")]
struct Literal {}

// An enum without variants has no variant to refuse, and no fields to read.
#[derive(FromDeriveInput)]
enum Empty {}

fn main() {}
