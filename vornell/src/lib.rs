//! Runtime of vornell: what the derived option parsers call.
#![deny(missing_docs)]

pub mod ast;
pub mod error;
pub mod export;
mod from_attributes;
mod from_derive_input;
mod from_field;
mod from_generics;
mod from_meta;
mod from_type_param;
mod from_variant;
mod lit;
pub mod util;

pub use error::{Error, Result};
pub use from_attributes::FromAttributes;
pub use from_derive_input::FromDeriveInput;
pub use from_field::FromField;
pub use from_generics::FromGenerics;
pub use from_meta::FromMeta;
pub use from_type_param::FromTypeParam;
pub use from_variant::FromVariant;

/// Brought into scope by generated code for `into_token_stream` on paths.
pub use quote::ToTokens;

pub use vornell_macro::{
    FromAttributes, FromDeriveInput, FromField, FromMeta, FromMetaItem, FromTypeParam, FromVariant,
};
