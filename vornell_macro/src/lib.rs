//! The declaration table of vornell's derives.
//!
//! Depend on the `vornell` crate instead: it re-exports these derives, documents their
//! keywords and holds the traits and helpers that the generated code calls.
//!
//! Each derive hands the annotated declaration to the C++ entry point of the same name and
//! returns what it answers: the generated implementation, or compile errors. The tokens cross a
//! C ABI as one flat buffer each way (see `wire`); a panic of the core comes back as its text and
//! is raised here, so the compiler reports the derive as failed with that text.

extern crate proc_macro;

mod bridge;
mod wire;

use bridge::Entry;
use proc_macro::TokenStream;
use wire::tokens::Compiler;

#[proc_macro_derive(FromMeta, attributes(vornell))]
pub fn derive_from_meta(input: TokenStream) -> TokenStream {
    bridge::expand::<Compiler>(Entry::FromMeta, input.into())
}

#[proc_macro_derive(FromMetaItem, attributes(vornell))]
pub fn derive_from_meta_item(input: TokenStream) -> TokenStream {
    bridge::expand::<Compiler>(Entry::FromMetaItem, input.into())
}

#[proc_macro_derive(FromAttributes, attributes(vornell))]
pub fn derive_from_attributes(input: TokenStream) -> TokenStream {
    bridge::expand::<Compiler>(Entry::FromAttributes, input.into())
}

#[proc_macro_derive(FromDeriveInput, attributes(vornell))]
pub fn derive_from_input(input: TokenStream) -> TokenStream {
    bridge::expand::<Compiler>(Entry::FromDeriveInput, input.into())
}

#[proc_macro_derive(FromField, attributes(vornell))]
pub fn derive_field(input: TokenStream) -> TokenStream {
    bridge::expand::<Compiler>(Entry::FromField, input.into())
}

#[proc_macro_derive(FromTypeParam, attributes(vornell))]
pub fn derive_type_param(input: TokenStream) -> TokenStream {
    bridge::expand::<Compiler>(Entry::FromTypeParam, input.into())
}

#[proc_macro_derive(FromVariant, attributes(vornell))]
pub fn derive_variant(input: TokenStream) -> TokenStream {
    bridge::expand::<Compiler>(Entry::FromVariant, input.into())
}
