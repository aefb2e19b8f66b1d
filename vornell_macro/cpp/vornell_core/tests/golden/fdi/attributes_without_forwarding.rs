// Named attributes read into the slots; everything else is skipped.
#[vornell(attributes(foo, bar::baz))]
struct Opts {
    name: String,
}
