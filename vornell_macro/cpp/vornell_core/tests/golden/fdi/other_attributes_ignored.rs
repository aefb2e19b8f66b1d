// Helper attributes other than `vornell`, and `vornell` paths that are not the bare
// word, are passed over.
#[doc = "text"]
#[other(x)]
#[::vornell(x)]
#[vornell::sub(x)]
#[vornell()]
struct Opts {
    name: String,
}
