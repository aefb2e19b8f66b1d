//! A bare word that is present or absent.

use proc_macro2::Span;
use syn::spanned::Spanned;

use crate::{FromMeta, Result};

/// Whether a bare word was given, and where.
///
/// Absent by default; an absent field of this type is absent, not missing.
#[derive(Clone, Copy, Debug, Default)]
pub struct Flag(Option<Span>);

impl Flag {
    /// A present flag at the call site.
    pub fn present() -> Self {
        Flag(Some(Span::call_site()))
    }

    /// Whether the word was given.
    pub fn is_present(&self) -> bool {
        self.0.is_some()
    }

    /// The word's span, or the call site when absent.
    pub fn span(&self) -> Span {
        self.0.unwrap_or_else(Span::call_site)
    }
}

impl FromMeta for Flag {
    /// A word gives a present flag at its path; any other form gets the error that the unit
    /// value gives.
    fn from_meta(item: &syn::Meta) -> Result<Self> {
        match item {
            syn::Meta::Path(path) => Ok(Flag(Some(path.span()))),
            _ => <()>::from_meta(item).map(|()| Flag(Some(item.span()))),
        }
    }

    fn from_none() -> Option<Self> {
        Some(Flag(None))
    }
}

/// Two flags are equal when both are present or both absent; spans play no part.
impl PartialEq for Flag {
    fn eq(&self, other: &Self) -> bool {
        self.is_present() == other.is_present()
    }
}

impl Eq for Flag {}

impl From<bool> for Flag {
    fn from(present: bool) -> Self {
        if present {
            Flag::present()
        } else {
            Flag(None)
        }
    }
}

impl From<Flag> for bool {
    fn from(flag: Flag) -> Self {
        flag.is_present()
    }
}
