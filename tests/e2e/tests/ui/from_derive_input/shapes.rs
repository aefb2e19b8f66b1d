// `supports(...)`: only the first bad word is reported.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(supports(newtype))]
struct Unprefixed {}

#[derive(FromDeriveInput)]
#[vornell(supports(struct_named, struct_bogus, enum_what))]
struct Bogus {}

#[derive(FromDeriveInput)]
#[vornell(supports(enum_struct_named))]
struct Mixed {}

#[derive(FromDeriveInput)]
#[vornell(supports(struct_named(x)))]
struct List {}

#[derive(FromDeriveInput)]
#[vornell(supports("struct_named"))]
struct Literal {}

#[derive(FromDeriveInput)]
#[vornell(supports)]
struct Word {}

fn main() {}
