//! What `#[describe(...)]` may say on a type that derives `Describe`.

use vornell::ast::Data;
use vornell::util::Flag;
use vornell::FromDeriveInput;

/// The options of one `#[derive(Describe)]`, with the parts of the declaration it describes.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(describe), forward_attrs(doc), supports(struct_any))]
pub struct DescribeOptions {
    /// The type's name.
    pub ident: syn::Ident,
    /// The type's generics, for the impl header.
    pub generics: syn::Generics,
    /// The type's fields; only structs are described.
    pub data: Data<(), syn::Field>,
    /// The doc comments of the type.
    pub attrs: Vec<syn::Attribute>,
    /// `title = "..."`: the name shown; the type's own name when absent.
    #[vornell(default)]
    pub title: Option<String>,
    /// `version = N`.
    #[vornell(default)]
    pub version: u32,
    /// `tag = "..."`, as often as wanted.
    #[vornell(multiple, rename = "tag")]
    pub tags: Vec<String>,
    /// `hidden`: show the title alone.
    pub hidden: Flag,
}
