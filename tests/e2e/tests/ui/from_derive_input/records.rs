// What the FromDeriveInput derive refuses of the body: every variant of an enum, a union, and
// the problems of ordinary fields beside receivers.
use vornell::FromDeriveInput;

// The variants' own helper attributes are not read.
#[derive(FromDeriveInput)]
enum Mode {
    Fast,
    #[vornell(bogus)] Slow(u8),
}

#[derive(FromDeriveInput)]
#[vornell(bogus)]
union Bits {
    a: u8,
}

// A receiver's helper attribute is not read; `ty` is no receiver of this derive.
#[derive(FromDeriveInput)]
struct Receivers {
    #[vornell(rename = "y")]
    vis: syn::Visibility,
    #[vornell(bogus)]
    ty: u8,
}

// A tuple struct of two or more fields has no names for a record literal.
#[derive(FromDeriveInput)]
struct Pair(String, String);

fn main() {}
