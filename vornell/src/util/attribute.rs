//! Paths and attributes as generated code reads them.

use syn::ext::IdentExt;

use crate::{Error, Result};

/// The identifiers of the path's segments joined by "::"; a leading `::` and generic arguments
/// are left out: `::a::b::<T>::c` gives "a::b::c". A raw identifier is named without its `r#`
/// (`r#type` is the identifier `type`), so that both spellings of a key read the same.
pub fn path_to_string(path: &syn::Path) -> String {
    let mut text = String::new();
    for (index, segment) in path.segments.iter().enumerate() {
        if index > 0 {
            text.push_str("::");
        }
        text.push_str(&segment.ident.unraw().to_string());
    }
    text
}

/// The attribute's meta item as a list (`#[name(...)]`); any other form is the error
/// "Unexpected meta-item format `non-list`" at the attribute.
pub fn parse_attribute_to_meta_list(attr: &syn::Attribute) -> Result<syn::MetaList> {
    match &attr.meta {
        syn::Meta::List(list) => Ok(list.clone()),
        syn::Meta::Path(_) | syn::Meta::NameValue(_) => {
            Err(Error::unsupported_format("non-list").with_span(attr))
        }
    }
}
