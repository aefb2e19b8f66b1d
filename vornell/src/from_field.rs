//! Reading one field of a declaration into a value.

use crate::Result;

/// Reading one field of a declaration into a value.
///
/// The derive of the same name implements it for a user's options struct.
pub trait FromField: Sized {
    /// Builds the value from `field`.
    fn from_field(field: &syn::Field) -> Result<Self>;
}

/// The node itself, cloned.
impl FromField for syn::Field {
    fn from_field(field: &syn::Field) -> Result<Self> {
        Ok(field.clone())
    }
}

/// Nothing is read: for bodies whose fields do not matter.
impl FromField for () {
    fn from_field(_field: &syn::Field) -> Result<Self> {
        Ok(())
    }
}
