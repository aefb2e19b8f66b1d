// A later `supports` replaces the earlier set.
#[vornell(supports(struct_named))]
#[vornell(supports(any))]
struct Opts {}
