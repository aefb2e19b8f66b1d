// The type's own default, every field inheriting it.
#[vornell(attributes(foo), default)]
struct Opts {
    name: String,
    #[vornell(default = "other")]
    count: u8,
    #[vornell(skip)]
    cache: Cache,
}
