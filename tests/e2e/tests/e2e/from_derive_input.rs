//! FromDeriveInput: option structs read whole declarations, receivers and attributes together.

mod attributes;
mod defaults;
mod forwarding;
mod generics;
mod newtype;
mod receivers;
mod shapes;
