//! The body of a deriving type.

use crate::{Error, FromField, FromVariant, Result};

use super::Fields;

/// The body of a deriving type: the variants of an enum, or the field list of a struct.
/// A union body has no representation.
#[derive(Clone, Debug, PartialEq, Eq)]
pub enum Data<V, F> {
    /// The variants, in declaration order.
    Enum(Vec<V>),
    /// The field list.
    Struct(Fields<F>),
}

impl<V, F> Data<V, F> {
    /// The body's kind and style with no elements; a union is the error
    /// "Unions are not supported".
    pub fn try_empty_from(body: &syn::Data) -> Result<Self> {
        match body {
            syn::Data::Struct(data) => Ok(Data::Struct(Fields::empty_from(&data.fields))),
            syn::Data::Enum(_) => Ok(Data::Enum(Vec::new())),
            syn::Data::Union(_) => Err(Error::custom("Unions are not supported")),
        }
    }

    /// The same body with borrowed elements.
    pub fn as_ref(&self) -> Data<&V, &F> {
        match self {
            Data::Enum(variants) => Data::Enum(variants.iter().collect()),
            Data::Struct(fields) => Data::Struct(fields.as_ref()),
        }
    }

    /// Every variant passed through `map`, in order; a struct body stays as it is.
    pub fn map_enum_variants<T, M: FnMut(V) -> T>(self, map: M) -> Data<T, F> {
        match self {
            Data::Enum(variants) => Data::Enum(variants.into_iter().map(map).collect()),
            Data::Struct(fields) => Data::Struct(fields),
        }
    }

    /// Every field passed through `map`, in order; an enum body stays as it is.
    pub fn map_struct_fields<T, M: FnMut(F) -> T>(self, map: M) -> Data<V, T> {
        match self {
            Data::Enum(variants) => Data::Enum(variants),
            Data::Struct(fields) => Data::Struct(fields.map(map)),
        }
    }

    /// Whether the body is an enum's.
    pub fn is_enum(&self) -> bool {
        matches!(self, Data::Enum(_))
    }

    /// Whether the body is a struct's.
    pub fn is_struct(&self) -> bool {
        matches!(self, Data::Struct(_))
    }

    /// The variants of an enum body.
    pub fn take_enum(self) -> Option<Vec<V>> {
        match self {
            Data::Enum(variants) => Some(variants),
            Data::Struct(_) => None,
        }
    }

    /// The field list of a struct body.
    pub fn take_struct(self) -> Option<Fields<F>> {
        match self {
            Data::Enum(_) => None,
            Data::Struct(fields) => Some(fields),
        }
    }
}

impl<V: FromVariant, F: FromField> Data<V, F> {
    /// The body of the syntax tree with every variant read by `V`'s [`FromVariant`] and every
    /// field by `F`'s [`FromField`]; the errors of all elements are reported together. A union
    /// is the error "Unions are not supported" at its `union` keyword.
    pub fn try_from(body: &syn::Data) -> Result<Self> {
        match body {
            syn::Data::Struct(data) => Fields::try_from(&data.fields).map(Data::Struct),
            syn::Data::Enum(data) => {
                let mut errors = Error::accumulator();
                let variants = data
                    .variants
                    .iter()
                    .filter_map(|variant| errors.handle(V::from_variant(variant)))
                    .collect();
                errors.finish_with(Data::Enum(variants))
            }
            syn::Data::Union(data) => {
                Err(Error::custom("Unions are not supported").with_span(&data.union_token))
            }
        }
    }
}
