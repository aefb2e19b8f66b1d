//! Options of a sample derive macro, `#[derive(MyMacro)]`, read from its `#[my_macro(...)]`
//! attributes.

use vornell::FromDeriveInput;

/// What `#[my_macro(...)]` may say on the item that derives `MyMacro`.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(my_macro), forward_attrs(allow, doc))]
pub struct MyMacroOptions {
    /// The name of the type the macro was derived on.
    ident: syn::Ident,
    /// The attributes forwarded untouched: `#[allow(...)]` and the doc comments.
    attrs: Vec<syn::Attribute>,
    /// `#[my_macro(rename = "...")]`: the name to use in generated code.
    #[vornell(default)]
    rename: Option<String>,
    /// `#[my_macro(skip)]`: generate nothing for this type.
    #[vornell(default)]
    skip: bool,
    /// `#[my_macro(limit = 16)]`: how many items the generated code accepts.
    #[vornell(default)]
    limit: usize,
}

/* A sample input for the macro, kept here so that the demo shows a use as well. */
#[derive(MyMacro)]
#[my_macro(rename = "Better", limit = 0x10)]
#[allow(dead_code)]
struct Target<'a, T: Clone + 'a> {
    items: &'a [T],
    ratio: f64,
}
