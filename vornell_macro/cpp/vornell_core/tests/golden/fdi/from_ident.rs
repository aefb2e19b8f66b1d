// The container default comes from the input's identifier, also when a `default`
// came before.
#[vornell(attributes(foo), default, from_ident)]
struct Opts {
    ident: Ident,
    name: String,
}
