//! The derives from end to end: option types of sample macros derive them, and the generated
//! implementations read declarations and attributes parsed with syn 2.

// The generated code must compile cleanly wherever a user puts it.
#![deny(warnings)]

mod from_attributes;
mod from_derive_input;
mod from_field;
mod from_meta;
mod from_type_param;
mod from_variant;
mod hygiene;
