// Defaults are left off the impl's parameters; the bound joins existing bounds.
#[vornell(attributes(foo))]
struct Opts<T: Default + Clone = String> {
    value: T,
}
