// Named attributes are read into the fields and the others forwarded; the list is the parameter.
#[vornell(attributes(opts, more::opts), forward_attrs)]
struct Opts {
    #[vornell(default)]
    level: u8,
    #[vornell(multiple, rename = "tag")]
    tags: Vec<String>,
    attrs: Vec<Attribute>,
}
