// from_ident makes the container default; the receiver `default` is still filled.
#[vornell(attributes(param), from_ident)]
struct Param {
    default: Option<Type>,
    level: u8,
}
