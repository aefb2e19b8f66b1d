// A unit word variant, a newtype variant, a struct variant and a skipped two-field tuple variant
// (which would panic if it were not skipped). The expected expansion was written by hand.
enum Mode {
    #[vornell(word)]
    Fast,
    Slow(u8),
    Custom { level: u8 },
    #[vornell(skip)]
    Hidden(u8, u8),
}
