// A macro whose options are read by vornell reports the mistakes in its users' attributes at
// the offending item, or at the derive when the whole declaration is refused.
use describe::Describe;

#[derive(Describe)]
#[describe(titel = "Point")]
struct Point {
    x: f64,
}

#[derive(Describe)]
#[describe(version = 1)]
#[describe(tag = "a", version = 2)]
struct Twice;

#[derive(Describe)]
#[describe(version = "two", hidden = true)]
struct Values;

#[derive(Describe)]
enum Mode {
    Fast,
}

#[derive(Describe)]
union Bits {
    a: u8,
}

fn main() {}
