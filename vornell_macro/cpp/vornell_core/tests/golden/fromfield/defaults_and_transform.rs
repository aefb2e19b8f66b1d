// from_ident gives the container default; the transform applies to the whole result.
#[vornell(attributes(my_attr), from_ident, map = "Opts::finish")]
struct Opts {
    ident: Option<Ident>,
    level: u8,
}
