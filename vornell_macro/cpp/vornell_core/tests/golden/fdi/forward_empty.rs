// `forward_attrs()` forwards nothing: no loop at all.
#[vornell(forward_attrs())]
struct Opts {
    attrs: Vec<Attribute>,
}
