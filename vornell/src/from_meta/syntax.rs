//! Syntax-tree values: paths, where clauses, identifiers, expressions, types and literals.

use syn::parse::Parse;
use syn::{Expr, Lit, LitStr};

use crate::{Error, FromMeta, Result};

/// The string's value parsed as one whole `T`, its tokens at the string; anything else is
/// "Unknown literal value `TEXT`" at the string.
fn parse_lit_str<T: Parse>(text: &LitStr) -> Result<T> {
    text.parse().map_err(|_| Error::unknown_lit_str_value(text))
}

/// A path expression (`with = a::b`) or a string holding one path (`with = "a::b"`).
impl FromMeta for syn::Path {
    fn from_expr(expr: &Expr) -> Result<Self> {
        match expr {
            Expr::Group(group) => Self::from_expr(&group.expr),
            Expr::Lit(lit) => Self::from_value(&lit.lit),
            Expr::Path(path) => Ok(path.path.clone()),
            _ => Err(Error::unexpected_expr_type(expr)),
        }
    }

    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(text) => parse_lit_str(text),
            _ => Err(Error::unexpected_lit_type(value)),
        }
    }
}

/// A string holding a whole where clause, keyword included.
impl FromMeta for syn::WhereClause {
    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(text) => parse_lit_str(text),
            _ => Err(Error::unexpected_lit_type(value)),
        }
    }
}

/// A string holding where predicates without the keyword: `bound = "T: Clone, U: Copy"`.
impl FromMeta for Vec<syn::WherePredicate> {
    fn from_value(value: &Lit) -> Result<Self> {
        let Lit::Str(text) = value else {
            return Err(Error::unexpected_lit_type(value));
        };
        let clause = LitStr::new(&format!("where {}", text.value()), text.span());
        let clause = syn::WhereClause::from_value(&Lit::Str(clause))?;
        Ok(clause.predicates.into_iter().collect())
    }
}

/// A one-identifier path expression (`name = foo`) or a string holding an identifier.
impl FromMeta for syn::Ident {
    fn from_expr(expr: &Expr) -> Result<Self> {
        match expr {
            Expr::Group(group) => Self::from_expr(&group.expr),
            Expr::Lit(lit) => Self::from_value(&lit.lit),
            Expr::Path(path) => match path.path.get_ident() {
                Some(ident) if path.qself.is_none() => Ok(ident.clone()),
                _ => Err(Error::unexpected_expr_type(expr)),
            },
            _ => Err(Error::unexpected_expr_type(expr)),
        }
    }

    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(text) => parse_lit_str(text),
            _ => Err(Error::unexpected_lit_type(value)),
        }
    }
}

/// Any expression as written; a string literal is parsed as the expression it holds.
impl FromMeta for Expr {
    fn from_expr(expr: &Expr) -> Result<Self> {
        match expr {
            Expr::Group(group) => Self::from_expr(&group.expr),
            Expr::Lit(lit) => Self::from_value(&lit.lit),
            _ => Ok(expr.clone()),
        }
    }

    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(text) => parse_lit_str(text),
            _ => Ok(Expr::Lit(syn::ExprLit {
                attrs: Vec::new(),
                lit: value.clone(),
            })),
        }
    }
}

/// A string holding a type (`ty = "Vec<u8>"`), or a path expression (`ty = u8`).
impl FromMeta for syn::Type {
    fn from_expr(expr: &Expr) -> Result<Self> {
        match expr {
            Expr::Group(group) => Self::from_expr(&group.expr),
            Expr::Lit(lit) => Self::from_value(&lit.lit),
            Expr::Path(path) => Ok(syn::Type::Path(syn::TypePath {
                qself: path.qself.clone(),
                path: path.path.clone(),
            })),
            _ => Err(Error::unexpected_expr_type(expr)),
        }
    }

    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(text) => parse_lit_str(text),
            _ => Err(Error::unexpected_lit_type(value)),
        }
    }
}

/// Any literal, as written.
impl FromMeta for Lit {
    fn from_value(value: &Lit) -> Result<Self> {
        Ok(value.clone())
    }
}

macro_rules! from_meta_lit_kind {
    ($($ty:ident => $variant:ident),* $(,)?) => {
        $(
            #[doc = concat!("A literal of the kind `syn::", stringify!($ty), "`.")]
            impl FromMeta for syn::$ty {
                fn from_value(value: &Lit) -> Result<Self> {
                    match value {
                        Lit::$variant(lit) => Ok(lit.clone()),
                        _ => Err(Error::unexpected_lit_type(value)),
                    }
                }
            }
        )*
    };
}

from_meta_lit_kind! {
    LitStr => Str,
    LitByteStr => ByteStr,
    LitChar => Char,
    LitInt => Int,
    LitFloat => Float,
    LitBool => Bool,
}
