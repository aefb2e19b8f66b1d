//! Reading one type parameter of a declaration into a value.

use crate::Result;

/// Reading one type parameter of a declaration into a value.
///
/// The derive of the same name implements it for a user's options struct.
pub trait FromTypeParam: Sized {
    /// Builds the value from `type_param`.
    fn from_type_param(type_param: &syn::TypeParam) -> Result<Self>;
}

/// The node itself, cloned.
impl FromTypeParam for syn::TypeParam {
    fn from_type_param(type_param: &syn::TypeParam) -> Result<Self> {
        Ok(type_param.clone())
    }
}
