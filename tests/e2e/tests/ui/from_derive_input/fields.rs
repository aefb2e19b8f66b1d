// Field options: repeats, conflicts, bad values and unknown keywords, each at its item.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(attributes(sample))]
struct Options {
    #[vornell(rename = "a", rename = "b")]
    one: u8,
    #[vornell(map = f, and_then = g)]
    two: u8,
    #[vornell(renam = "x")]
    three: u8,
    #[vornell(flatten, rename = "x")]
    four: u8,
    #[vornell(multiple, rename = "x", with = f, skip, flatten)]
    five: u8,
    #[vornell(skip = "yes")]
    six: u8,
    #[vornell(flatten = true)]
    seven: u8,
}

fn main() {}
