// A named attribute is read and never forwarded, even when the filter names it too.
#[vornell(attributes(foo), forward_attrs(foo, doc))]
struct Opts {
    attrs: Vec<Attribute>,
    name: String,
}
