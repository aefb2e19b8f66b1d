//! Body shapes and attribute list items, independent of what an element is.

mod data;
mod fields;
mod meta_item;
mod nested_meta;

pub use data::Data;
pub use fields::{Fields, Style};
pub use nested_meta::NestedMeta;
