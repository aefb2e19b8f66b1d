//! A value with the span it was read from.

use std::ops::{Deref, DerefMut};

use proc_macro2::Span;
use syn::spanned::Spanned;

use crate::{FromMeta, Result};

/// A value together with the span of the part of the meta item it came from.
#[derive(Clone, Copy, Debug)]
pub struct SpannedValue<T> {
    value: T,
    span: Span,
}

impl<T> SpannedValue<T> {
    /// `value` at `span`.
    pub fn new(value: T, span: Span) -> Self {
        SpannedValue { value, span }
    }

    /// Where the value came from.
    pub fn span(&self) -> Span {
        self.span
    }

    /// The value.
    pub fn into_inner(self) -> T {
        self.value
    }
}

impl<T: Default> Default for SpannedValue<T> {
    /// The value's default at the call site.
    fn default() -> Self {
        SpannedValue::new(T::default(), Span::call_site())
    }
}

impl<T> Deref for SpannedValue<T> {
    type Target = T;

    fn deref(&self) -> &T {
        &self.value
    }
}

impl<T> DerefMut for SpannedValue<T> {
    fn deref_mut(&mut self) -> &mut T {
        &mut self.value
    }
}

impl<T> AsRef<T> for SpannedValue<T> {
    fn as_ref(&self) -> &T {
        &self.value
    }
}

impl<T: FromMeta> FromMeta for SpannedValue<T> {
    /// `T`'s value, at the path of a word, at the tokens inside a list (the call site for an
    /// empty list) or at the value of a name-value pair.
    fn from_meta(item: &syn::Meta) -> Result<Self> {
        let value = T::from_meta(item).map_err(|error| error.with_span(item))?;
        let span = match item {
            syn::Meta::Path(path) => path.span(),
            syn::Meta::List(list) => list.tokens.span(),
            syn::Meta::NameValue(pair) => pair.value.span(),
        };
        Ok(SpannedValue::new(value, span))
    }

    /// `T`'s value for an absent item, at the call site.
    fn from_none() -> Option<Self> {
        T::from_none().map(|value| SpannedValue::new(value, Span::call_site()))
    }
}
