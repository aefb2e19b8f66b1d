// Named attributes are read into the fields; every other attribute is forwarded.
#[vornell(attributes(my_attr, other::attr), forward_attrs)]
struct Opts {
    ident: Option<Ident>,
    #[vornell(rename = "label")]
    name: String,
    #[vornell(multiple)]
    tags: Vec<String>,
    attrs: Vec<Attribute>,
}
