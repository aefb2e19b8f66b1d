// The container's map applies to the whole result.
#[vornell(attributes(foo), map = "Self::check")]
struct Opts {
    name: String,
}
