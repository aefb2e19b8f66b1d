//! Reading a whole derive input into a value.

use crate::Result;

/// Reading a whole derive input into a value.
///
/// The derive of the same name implements it for a user's options struct.
pub trait FromDeriveInput: Sized {
    /// Builds the value from `input`.
    fn from_derive_input(input: &syn::DeriveInput) -> Result<Self>;
}

/// The node itself, cloned.
impl FromDeriveInput for syn::DeriveInput {
    fn from_derive_input(input: &syn::DeriveInput) -> Result<Self> {
        Ok(input.clone())
    }
}
