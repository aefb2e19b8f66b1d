//! Paths and attributes as generated code reads them.

use crate::{Error, Result};

/// The identifiers of the path's segments joined by "::"; a leading `::` and generic arguments
/// are left out: `::a::b::<T>::c` gives "a::b::c". A raw identifier is named without its `r#`
/// (`r#type` is the identifier `type`), so that both spellings of a key read the same.
pub fn path_to_string(path: &syn::Path) -> String {
    if path.segments.len() == 1 {
        return unraw(&path.segments[0].ident);
    }
    let mut text = String::new();
    for (index, segment) in path.segments.iter().enumerate() {
        if index > 0 {
            text.push_str("::");
        }
        text.push_str(&unraw(&segment.ident));
    }
    text
}

/// The identifier's text without `r#`, printed once.
fn unraw(ident: &syn::Ident) -> String {
    let text = ident.to_string();
    match text.strip_prefix("r#") {
        Some(raw) => raw.to_owned(),
        None => text,
    }
}

/// The attribute's meta item as a list (`#[name(...)]`); any other form is the error
/// "Unexpected meta-item format `non-list`" at the attribute.
pub fn parse_attribute_to_meta_list(attr: &syn::Attribute) -> Result<syn::MetaList> {
    meta_list_of(attr).cloned()
}

/// What `parse_attribute_to_meta_list` gives, borrowed.
pub(crate) fn meta_list_of(attr: &syn::Attribute) -> Result<&syn::MetaList> {
    match &attr.meta {
        syn::Meta::List(list) => Ok(list),
        syn::Meta::Path(_) | syn::Meta::NameValue(_) => {
            Err(Error::unsupported_format("non-list").with_span(attr))
        }
    }
}
