// For FromAttributes `from_ident` only makes the container default the type's own.
#[vornell(attributes(opts), from_ident, and_then = "Opts::validate")]
struct Opts {
    level: u8,
}
