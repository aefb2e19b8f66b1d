// `bound` is accepted and changes nothing.
#[vornell(attributes(foo), bound = "T: Clone", bound = "T: Copy")]
struct Opts<T> {
    value: T,
}
