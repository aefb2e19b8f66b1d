// An `attrs` receiver without `forward_attrs` gets the empty list.
#[vornell(attributes(foo))]
struct Opts {
    attrs: Vec<Attribute>,
}
