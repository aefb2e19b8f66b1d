// The forwarded attributes go through the user's function.
#[vornell(forward_attrs)]
struct Opts {
    #[vornell(with = "my::convert")]
    attrs: Converted,
}
