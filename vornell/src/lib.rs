//! Runtime of vornell: what the derived option parsers call.
//!
//! Authors of procedural macros describe their macro's options as a struct or enum, derive one
//! of the seven derives on it (re-exported here, so `use vornell::{FromDeriveInput, FromMeta};`
//! is the only import needed) and get an implementation of the trait of the same name. That
//! implementation names the items of this crate by absolute paths: the traits, [`Error`] with
//! its constructors, the [accumulator](error::Accumulator), [`ast`], [`util`] and [`export`].
//!
//! ```
//! use vornell::FromMeta;
//!
//! let item: syn::Meta = syn::parse_str("skip = \"yes\"").unwrap();
//! let error = bool::from_meta(&item).unwrap_err();
//! assert_eq!(error.to_string(), "Unknown literal value `yes`");
//! ```
//!
//! # Errors
//!
//! Every problem is an [`Error`] value with a fixed message, placed at the innermost node that
//! knows where the problem is, and written out by [`Error::write_errors`] as one
//! `::core::compile_error!{ "..." }` per problem. An error keeps the first and the last token of
//! its node apart, so the compiler underlines the whole node even where it cannot join spans.
//!
//! # Values read from meta items
//!
//! [`FromMeta`] is implemented for:
//!
//! | type | accepts |
//! | --- | --- |
//! | `()` | a bare word |
//! | `bool` | a bare word (true), `true` / `false`, the strings "true" / "false" |
//! | `String` | a string |
//! | `char` | a char literal |
//! | integers (`u8` ... `u128`, `usize`, `i8` ... `i128`, `isize`) | an integer literal in range, with an optional leading `-` |
//! | `f32`, `f64` | a float or integer literal, with an optional leading `-` |
//! | `syn::Path` | a path (`with = a::b`) or a string holding one (`with = "a::b"`) |
//! | `syn::Ident` | a one-segment path or a string holding an identifier |
//! | `syn::Type` | a string holding a type, or a path |
//! | `syn::Expr` | any expression; a string is parsed as the expression it holds |
//! | `syn::WhereClause` | a string holding a where clause, `where` included |
//! | `Vec<syn::WherePredicate>` | a string holding where predicates, without `where` |
//! | `syn::Lit`, `syn::LitStr`, `syn::LitInt`, ... | a literal (of that kind) |
//! | `Option<T>` | what `T` accepts; an absent item is `None` rather than missing |
//! | [`util::Flag`] | a bare word; an absent item is an absent flag |
//! | [`util::PathList`] | a list of bare paths |
//! | [`util::SpannedValue<T>`] | what `T` accepts, with the span it came from |
//!
//! A number outside its type's range is "number too large to fit in target type" or "number too
//! small to fit in target type" at the literal; a negative number for an unsigned type is too
//! small.
//!
//! # Shapes
//!
//! `supports(...)` checks run through [`util::ShapeSet`]. Its shapes and the words that name
//! them in messages:
//!
//! | [`util::Shape`] | accepts | named |
//! | --- | --- | --- |
//! | `Named` | named fields, `{ a: A }` (also `{}`) | "named fields" |
//! | `Tuple` | unnamed fields, any number of them, `(A, B)` | "tuple fields" |
//! | `Newtype` | exactly one unnamed field, `(A)` | "one tuple field" |
//! | `Unit` | no field list | "no fields" |
//!
//! A refused body reads "Unsupported shape `FOUND`. Expected ACCEPTED." where FOUND names the
//! body's shape (a tuple list with one field is "one tuple field") and ACCEPTED lists the set's
//! shapes in the order above, the last two joined by " or " and the others by ", " ("named
//! fields, tuple fields or no fields"); a set with `Tuple` does not list `Newtype` apart, and an
//! empty set reads "no shape". The error points at the field list (at the variant, for a
//! variant; at the `struct` keyword, for a unit struct).
//!
//! # Attributes
//!
//! [`util::parse_attribute_to_meta_list`] refuses an attribute that is not a list (`#[my]`,
//! `#[my = "x"]`) with "Unexpected meta-item format `non-list`" at the attribute.
//! [`util::path_to_string`] names a raw identifier without its `r#`: `r#type` and `type` are
//! one identifier, so a field `r#type` is read from both `r#type = ...` and `type = ...`.
#![deny(missing_docs)]

pub mod ast;
pub mod error;
pub mod export;
mod from_attributes;
mod from_derive_input;
mod from_field;
mod from_generics;
mod from_meta;
mod from_type_param;
mod from_variant;
pub mod util;

pub use error::{Error, Result};
pub use from_attributes::FromAttributes;
pub use from_derive_input::FromDeriveInput;
pub use from_field::FromField;
pub use from_generics::FromGenerics;
pub use from_meta::FromMeta;
pub use from_type_param::FromTypeParam;
pub use from_variant::FromVariant;

/// The token trait of the syntax-tree library, for `to_token_stream` and `into_token_stream` on
/// its nodes.
pub use quote::ToTokens;

pub use vornell_macro::{
    FromAttributes, FromDeriveInput, FromField, FromMeta, FromMetaItem, FromTypeParam, FromVariant,
};
