//! A list of bare paths, such as `attributes(foo, bar::baz)`.

use std::ops::Deref;

use crate::ast::NestedMeta;
use crate::{Error, FromMeta, Result};

use super::path_to_string;

/// A list of bare paths, in source order.
#[derive(Clone, Debug, Default, PartialEq, Eq)]
pub struct PathList(Vec<syn::Path>);

impl PathList {
    /// The list of `paths`.
    pub fn new(paths: Vec<syn::Path>) -> Self {
        PathList(paths)
    }

    /// The text of every path, by [`path_to_string`], in list order.
    pub fn to_strings(&self) -> Vec<String> {
        self.0.iter().map(path_to_string).collect()
    }
}

impl Deref for PathList {
    type Target = Vec<syn::Path>;

    fn deref(&self) -> &Vec<syn::Path> {
        &self.0
    }
}

impl From<Vec<syn::Path>> for PathList {
    fn from(paths: Vec<syn::Path>) -> Self {
        PathList(paths)
    }
}

impl FromMeta for PathList {
    /// Every item must be a bare path; the first that is not is the error
    /// "Unexpected type `non-word`" at that item, and the items after it are not read.
    fn from_list(items: &[NestedMeta]) -> Result<Self> {
        let mut paths = Vec::with_capacity(items.len());
        for item in items {
            match item {
                NestedMeta::Meta(syn::Meta::Path(path)) => paths.push(path.clone()),
                _ => return Err(Error::unexpected_type("non-word").with_span(item)),
            }
        }
        Ok(PathList(paths))
    }
}
