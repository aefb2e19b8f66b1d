// The container's post-transform still applies to the delegated result.
#[vornell(map = f)]
struct Wrapper(Inner);
