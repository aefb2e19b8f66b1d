//! The names that generated code reaches through `::vornell::export::`, so that it needs no
//! other dependency and no name in the user's scope can shadow them.

pub use core::convert::From;
pub use core::default::Default;
pub use core::option::Option;
pub use core::option::Option::{None, Some};
pub use core::result::Result::{Err, Ok};
pub use std::string::ToString;
pub use std::vec::Vec;
pub use std::{format, vec};

pub use crate::ast::NestedMeta;

/// The syntax-tree library whose types the traits take, the very crate a user's macro parses
/// its input with.
pub use syn;
