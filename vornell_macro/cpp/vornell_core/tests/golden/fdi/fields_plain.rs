// Plain fields read from `#[my_attr(...)]`: slots, arms, missing-field checks and
// initializers in field order.
#[vornell(attributes(my_attr))]
struct Opts {
    name: String,
    enabled: bool,
}
