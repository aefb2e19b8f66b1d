//! Reading a typed value from one attribute meta item.

mod number;
mod syntax;
mod value;

use syn::{Expr, Lit, Meta};

use crate::ast::NestedMeta;
use crate::{Error, Result};

/// Building a value from one meta item: a bare word (`skip`), a list (`supports(a, b)`) or a
/// name-value pair (`rename = "x"`).
///
/// Every operation has a provided behaviour. [`from_meta`](Self::from_meta) dispatches by the
/// item's form to [`from_word`](Self::from_word), [`from_list`](Self::from_list) or
/// [`from_expr`](Self::from_expr), and these go on by expression and literal kind to
/// [`from_value`](Self::from_value), [`from_char`](Self::from_char),
/// [`from_string`](Self::from_string) and [`from_bool`](Self::from_bool). A type overrides the
/// operations for the forms it accepts; every other form reaches a default that reports the form
/// or type as unexpected. The dispatching operations give an error without a span the span of
/// the node they were given, so the innermost node wins.
pub trait FromMeta: Sized {
    /// Dispatches by the item's form. An error without a span takes the item's span, except
    /// the parse error of a list whose contents are not nested meta items, which keeps its own.
    fn from_meta(item: &Meta) -> Result<Self> {
        dispatch_meta(item)
    }

    /// The value of a bare word; by default "Unexpected meta-item format `word`".
    fn from_word() -> Result<Self> {
        Err(Error::unsupported_format("word"))
    }

    /// The value of a list's items; by default "Unexpected meta-item format `list`".
    fn from_list(items: &[NestedMeta]) -> Result<Self> {
        let _ = items;
        Err(Error::unsupported_format("list"))
    }

    /// Dispatches a string, char or bool literal to its operation; any other literal kind is
    /// "Unexpected type `KIND`" at the literal.
    fn from_value(value: &Lit) -> Result<Self> {
        dispatch_value(value)
    }

    /// Unwraps an invisible group and reads a literal by [`from_value`](Self::from_value); any
    /// other expression kind is "Unexpected type `KIND`" at the expression.
    fn from_expr(expr: &Expr) -> Result<Self> {
        dispatch_expr(expr)
    }

    /// The value of a char literal; by default "Unexpected type `char`".
    fn from_char(value: char) -> Result<Self> {
        let _ = value;
        Err(Error::unexpected_type("char"))
    }

    /// The value of a string literal's contents; by default "Unexpected type `string`".
    fn from_string(value: &str) -> Result<Self> {
        let _ = value;
        Err(Error::unexpected_type("string"))
    }

    /// The value of a bool literal; by default "Unexpected type `bool`".
    fn from_bool(value: bool) -> Result<Self> {
        let _ = value;
        Err(Error::unexpected_type("bool"))
    }

    /// The value of an item that was not given at all; by default none, so the item is
    /// required.
    fn from_none() -> Option<Self> {
        None
    }
}

/// The provided `from_meta`, for overrides that handle some items themselves.
fn dispatch_meta<T: FromMeta>(item: &Meta) -> Result<T> {
    let result = match item {
        Meta::Path(_) => T::from_word(),
        Meta::List(list) => {
            let items = NestedMeta::parse_meta_list_of(list)?;
            T::from_list(&items)
        }
        Meta::NameValue(pair) => T::from_expr(&pair.value),
    };
    result.map_err(|error| error.with_span(item))
}

/// The provided `from_expr`, for overrides that handle some expressions themselves.
fn dispatch_expr<T: FromMeta>(expr: &Expr) -> Result<T> {
    let result = match expr {
        Expr::Group(group) => T::from_expr(&group.expr),
        Expr::Lit(lit) => T::from_value(&lit.lit),
        _ => Err(Error::unexpected_expr_type(expr)),
    };
    result.map_err(|error| error.with_span(expr))
}

/// The provided `from_value`, for overrides that handle some literals themselves.
pub(crate) fn dispatch_value<T: FromMeta>(value: &Lit) -> Result<T> {
    let result = match value {
        Lit::Str(text) => T::from_string(&string_value(text)),
        Lit::Char(c) => T::from_char(c.value()),
        Lit::Bool(b) => T::from_bool(b.value),
        _ => Err(Error::unexpected_lit_type(value)),
    };
    result.map_err(|error| error.with_span(value))
}

/// A string literal's contents. A plain `"..."` with nothing to unescape or fold (no backslash,
/// no carriage return) is its text between the quotes, taken without the literal parser's
/// second pass over it; any other form goes to that parser.
pub(crate) fn string_value(text: &syn::LitStr) -> String {
    let mut repr = text.token().to_string();
    let bytes = repr.as_bytes();
    let plain = bytes.len() >= 2
        && bytes[0] == b'"'
        && bytes[bytes.len() - 1] == b'"'
        && !bytes[1..bytes.len() - 1]
            .iter()
            .any(|&byte| byte == b'\\' || byte == b'\r' || byte == b'"');
    if !plain {
        return text.value();
    }
    repr.pop();
    repr.remove(0);
    repr
}
