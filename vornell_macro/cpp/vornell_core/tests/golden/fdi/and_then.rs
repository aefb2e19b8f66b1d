#[vornell(attributes(foo), and_then = Self::validate)]
struct Opts {
    name: String,
}
