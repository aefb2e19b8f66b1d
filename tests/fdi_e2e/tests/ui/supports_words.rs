// `supports(...)` stops at its first problem.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(supports(struct_named, newtype, bogus))]
struct UnknownWord {}

#[derive(FromDeriveInput)]
#[vornell(supports(struct_named(x)))]
struct NotAWord {}

#[derive(FromDeriveInput)]
#[vornell(supports(enum_struct_named))]
struct WrongPrefix {}

fn main() {}
