// Without a container default a skipped field takes its type's default.
#[vornell(attributes(foo))]
struct Opts {
    #[vornell(skip)]
    cache: Cache,
    #[vornell(skip = false)]
    read: String,
}
