// Unknown items are passed over.
#[vornell(allow_unknown_fields)]
struct Lenient {
    a: bool,
}
