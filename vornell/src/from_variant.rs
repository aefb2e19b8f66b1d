//! Reading one variant of an enum into a value.

use crate::Result;

/// Reading one variant of an enum into a value.
///
/// The derive of the same name implements it for a user's options struct.
pub trait FromVariant: Sized {
    /// Builds the value from `variant`.
    fn from_variant(variant: &syn::Variant) -> Result<Self>;
}

/// The node itself, cloned.
impl FromVariant for syn::Variant {
    fn from_variant(variant: &syn::Variant) -> Result<Self> {
        Ok(variant.clone())
    }
}

/// Nothing is read: for bodies whose variants do not matter.
impl FromVariant for () {
    fn from_variant(_variant: &syn::Variant) -> Result<Self> {
        Ok(())
    }
}
