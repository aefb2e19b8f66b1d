// Container options: repeats, conflicts, bad values and unknown keywords, each at its item.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(default, default = "make")]
#[vornell(map = "f", map = "g")]
#[vornell(and_then = "g")]
#[vornell(allow_unknown_fields, allow_unknown_fields = false)]
#[vornell(rename_all = "Title Case")]
#[vornell(a::b = 1, from_idnet)]
struct Options {}

// At most one field takes the leftover items.
#[derive(FromDeriveInput)]
#[vornell(attributes(sample))]
struct Flattened {
    #[vornell(flatten)]
    a: u8,
    #[vornell(flatten)]
    b: u8,
}

fn main() {}
