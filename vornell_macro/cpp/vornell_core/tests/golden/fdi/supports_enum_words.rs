// Enum words only, Newtype listed before Unit; every struct is refused.
#[vornell(supports(enum_unit, enum_newtype))]
struct Opts {}
