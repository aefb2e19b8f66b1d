//! The plain value types: unit, booleans, text and optional values.

use syn::{Expr, Lit, Meta};

use crate::ast::NestedMeta;
use crate::{Error, FromMeta, Result};

/// A bare word.
impl FromMeta for () {
    fn from_word() -> Result<Self> {
        Ok(())
    }
}

/// A bare word (true), a bool literal, or the string "true" or "false".
impl FromMeta for bool {
    fn from_word() -> Result<Self> {
        Ok(true)
    }

    fn from_bool(value: bool) -> Result<Self> {
        Ok(value)
    }

    fn from_string(value: &str) -> Result<Self> {
        match value {
            "true" => Ok(true),
            "false" => Ok(false),
            _ => Err(Error::unknown_value(value)),
        }
    }
}

/// A string literal's contents.
impl FromMeta for String {
    // The contents are already a new string; the provided dispatch would copy them again.
    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(text) => Ok(super::string_value(text)),
            _ => super::dispatch_value(value),
        }
    }

    fn from_string(value: &str) -> Result<Self> {
        Ok(value.to_owned())
    }
}

/// `T`'s value, present; an absent item is none rather than missing. Every form goes to the
/// same operation of `T`.
impl<T: FromMeta> FromMeta for Option<T> {
    fn from_meta(item: &Meta) -> Result<Self> {
        T::from_meta(item).map(Some)
    }

    fn from_word() -> Result<Self> {
        T::from_word().map(Some)
    }

    fn from_list(items: &[NestedMeta]) -> Result<Self> {
        T::from_list(items).map(Some)
    }

    fn from_value(value: &Lit) -> Result<Self> {
        T::from_value(value).map(Some)
    }

    fn from_expr(expr: &Expr) -> Result<Self> {
        T::from_expr(expr).map(Some)
    }

    fn from_char(value: char) -> Result<Self> {
        T::from_char(value).map(Some)
    }

    fn from_string(value: &str) -> Result<Self> {
        T::from_string(value).map(Some)
    }

    fn from_bool(value: bool) -> Result<Self> {
        T::from_bool(value).map(Some)
    }

    fn from_none() -> Option<Self> {
        Some(None)
    }
}

/// A char literal.
impl FromMeta for char {
    fn from_char(value: char) -> Result<Self> {
        Ok(value)
    }
}
