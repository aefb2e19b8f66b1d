//! Small value types and helpers that option types and generated code use.

pub(crate) mod attribute;
mod flag;
mod path_list;
mod shape;
mod spanned_value;

pub use attribute::{parse_attribute_to_meta_list, path_to_string};
pub use flag::Flag;
pub use path_list::PathList;
pub use shape::{AsShape, Shape, ShapeSet};
pub use spanned_value::SpannedValue;
