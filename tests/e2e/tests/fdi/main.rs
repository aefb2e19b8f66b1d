//! The FromDeriveInput derive from end to end: option structs of sample macros derive it, and
//! the generated implementations read declarations parsed with syn 2.

// The generated code must compile cleanly wherever a user puts it.
#![deny(warnings)]

mod attributes;
mod defaults;
mod forwarding;
mod generics;
mod newtype;
mod receivers;
mod shapes;
