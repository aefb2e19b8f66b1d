//! A field list with its style.

use proc_macro2::Span;

use crate::{Error, FromField, Result};

/// The shape of a field list.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub enum Style {
    /// Unnamed fields: `(...)`.
    Tuple,
    /// Named fields: `{...}`.
    Struct,
    /// No field list.
    Unit,
}

impl Style {
    /// Whether the list has no fields at all.
    pub fn is_unit(self) -> bool {
        self == Style::Unit
    }

    /// Whether the fields are named.
    pub fn is_struct(self) -> bool {
        self == Style::Struct
    }

    /// Whether the fields are unnamed.
    pub fn is_tuple(self) -> bool {
        self == Style::Tuple
    }
}

impl From<&syn::Fields> for Style {
    fn from(fields: &syn::Fields) -> Self {
        match fields {
            syn::Fields::Named(_) => Style::Struct,
            syn::Fields::Unnamed(_) => Style::Tuple,
            syn::Fields::Unit => Style::Unit,
        }
    }
}

/// A list of fields of some element type, with its style.
#[derive(Clone, Debug)]
pub struct Fields<T> {
    /// The shape of the list.
    pub style: Style,
    /// The elements, in declaration order.
    pub fields: Vec<T>,
    span: Option<Span>,
}

impl<T> Fields<T> {
    /// The given style and elements, without a span.
    pub fn new(style: Style, fields: Vec<T>) -> Self {
        Fields {
            style,
            fields,
            span: None,
        }
    }

    /// The style of a field list of the syntax tree, with no elements.
    pub fn empty_from(fields: &syn::Fields) -> Self {
        Fields::new(fields.into(), Vec::new())
    }

    /// The span of the list in the source, when it came from one.
    pub fn span(&self) -> Option<Span> {
        self.span
    }

    /// The list placed at `span`.
    pub fn with_span(mut self, span: Span) -> Self {
        self.span = Some(span);
        self
    }

    /// Tuple style with exactly one element.
    pub fn is_newtype(&self) -> bool {
        self.style == Style::Tuple && self.fields.len() == 1
    }

    /// Unit style.
    pub fn is_unit(&self) -> bool {
        self.style.is_unit()
    }

    /// Named style.
    pub fn is_struct(&self) -> bool {
        self.style.is_struct()
    }

    /// Tuple style.
    pub fn is_tuple(&self) -> bool {
        self.style.is_tuple()
    }

    /// The same list with borrowed elements.
    pub fn as_ref(&self) -> Fields<&T> {
        Fields {
            style: self.style,
            fields: self.fields.iter().collect(),
            span: self.span,
        }
    }

    /// The same list with every element passed through `map`, in order.
    pub fn map<U, F: FnMut(T) -> U>(self, map: F) -> Fields<U> {
        Fields {
            style: self.style,
            fields: self.fields.into_iter().map(map).collect(),
            span: self.span,
        }
    }

    /// The elements in order.
    pub fn iter(&self) -> std::slice::Iter<'_, T> {
        self.fields.iter()
    }

    /// The number of elements.
    pub fn len(&self) -> usize {
        self.fields.len()
    }

    /// Whether there are no elements.
    pub fn is_empty(&self) -> bool {
        self.fields.is_empty()
    }

    /// The style and the elements.
    pub fn split(self) -> (Style, Vec<T>) {
        (self.style, self.fields)
    }
}

impl<T: FromField> Fields<T> {
    /// Every field of the syntax tree's list read by `T`'s [`FromField`]; the errors of all
    /// fields are reported together.
    pub fn try_from(fields: &syn::Fields) -> Result<Self> {
        let mut errors = Error::accumulator();
        let items = fields
            .iter()
            .filter_map(|field| errors.handle(T::from_field(field)))
            .collect();
        let list = Fields::new(fields.into(), items);
        let list = match fields {
            syn::Fields::Named(named) => list.with_span(named.brace_token.span.join()),
            syn::Fields::Unnamed(unnamed) => list.with_span(unnamed.paren_token.span.join()),
            syn::Fields::Unit => list,
        };
        errors.finish_with(list)
    }
}

/// Two lists are equal when their styles and elements are; spans play no part.
impl<T: PartialEq> PartialEq for Fields<T> {
    fn eq(&self, other: &Self) -> bool {
        self.style == other.style && self.fields == other.fields
    }
}

impl<T: Eq> Eq for Fields<T> {}

impl<T> IntoIterator for Fields<T> {
    type Item = T;
    type IntoIter = std::vec::IntoIter<T>;

    fn into_iter(self) -> Self::IntoIter {
        self.fields.into_iter()
    }
}

impl<'a, T> IntoIterator for &'a Fields<T> {
    type Item = &'a T;
    type IntoIter = std::slice::Iter<'a, T>;

    fn into_iter(self) -> Self::IntoIter {
        self.fields.iter()
    }
}
