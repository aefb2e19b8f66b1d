//! Uses the sample derive `Describe` on a few types and prints what it made of them.

use describe::Describe;

/// A point in the plane.
#[derive(Describe)]
#[describe(title = "Point", version = 2)]
#[describe(tag = "geometry", tag = "value")]
#[allow(dead_code)]
struct Point {
    x: f64,
    y: f64,
}

/// A pair of values of any type.
///
/// Generic types keep their parameters in the generated impl.
#[derive(Describe)]
#[describe(tag = "generic")]
#[allow(dead_code)]
struct Pair<A, B: Clone>(A, B);

/// Something only the title of which is shown.
#[derive(Describe)]
#[describe(title = "Secret", hidden)]
struct Internal;

#[cfg(feature = "misuse")]
mod misuse;

fn main() {
    println!("{}", Point::describe());
    println!("{}", Pair::<u8, char>::describe());
    println!("{}", Internal::describe());
}
