//! Reading the generics of a declaration into a value.

use crate::Result;

/// Reading the generics of a declaration into a value.
///
/// Generated code reads a `generics` receiver field through it.
pub trait FromGenerics: Sized {
    /// Builds the value from `generics`.
    fn from_generics(generics: &syn::Generics) -> Result<Self>;
}

/// The node itself, cloned.
impl FromGenerics for syn::Generics {
    fn from_generics(generics: &syn::Generics) -> Result<Self> {
        Ok(generics.clone())
    }
}
