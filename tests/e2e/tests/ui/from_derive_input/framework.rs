// Reading helper attributes: the problems of one step are reported together, and a step that
// fails stops the later ones.
use vornell::FromDeriveInput;

// The items of a list that does not split are not read; the next attribute still is.
#[derive(FromDeriveInput)]
#[vornell(attributes(a) forward_attrs)]
#[vornell(bogus)]
struct Split {}

// A default whose value fails leaves its slot free for a later one.
#[derive(FromDeriveInput)]
#[vornell(default = "a b")]
#[vornell(default(a))]
struct Defaults {}

// A problem of the container hides the problems of the fields.
#[derive(FromDeriveInput)]
#[vornell(defualt)]
struct Container {
    #[vornell(bogus)]
    a: u8,
}

// The problems of two fields, in field order.
#[derive(FromDeriveInput)]
struct Fields {
    #[vornell(one)]
    a: u8,
    #[vornell(two)]
    b: u8,
}

fn main() {}
