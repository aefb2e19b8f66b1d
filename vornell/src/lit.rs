//! Literal kinds as the compiler means them.

/// Whether an integer token is a float by its suffix: `1f32` is lexed as an integer with a
/// suffix, but it is a float.
pub(crate) fn int_is_float(int: &syn::LitInt) -> bool {
    matches!(int.suffix(), "f32" | "f64")
}
