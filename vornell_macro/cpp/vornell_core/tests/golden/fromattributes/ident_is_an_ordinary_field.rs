// There is no item to take an identifier from: `ident` is read from the attributes.
#[vornell(attributes(opts))]
struct Opts {
    #[vornell(rename = "name")]
    ident: String,
}
