// No `attributes(...)`, every attribute forwarded: no item loop.
#[vornell(forward_attrs)]
struct Opts {
    ident: Ident,
    attrs: Vec<Attribute>,
}
