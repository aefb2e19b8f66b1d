//! Reading a list of attributes into a value.

use crate::Result;

/// Reading a list of attributes into a value.
///
/// The derive of the same name implements it for a user's options struct.
pub trait FromAttributes: Sized {
    /// Builds the value from the attributes of some item.
    fn from_attributes(attrs: &[syn::Attribute]) -> Result<Self>;
}

/// The attributes themselves, cloned.
impl FromAttributes for Vec<syn::Attribute> {
    fn from_attributes(attrs: &[syn::Attribute]) -> Result<Self> {
        Ok(attrs.to_vec())
    }
}
