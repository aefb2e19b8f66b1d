// Struct words only: every enum is refused.
#[vornell(supports(struct_named, struct_newtype))]
struct Opts {}
