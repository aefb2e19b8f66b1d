//! Runtime of vornell: what the derived option parsers call.
//!
//! Authors of procedural macros describe their macro's options as a struct or enum, derive one
//! of the seven derives on it (re-exported here, so `use vornell::{FromDeriveInput, FromMeta};`
//! is the only import needed) and get an implementation of the trait of the same name. That
//! implementation names the items of this crate by absolute paths: the traits, [`Error`] with
//! its constructors, the [accumulator](error::Accumulator), [`ast`], [`util`] and [`export`].
//!
//! # Example
//!
//! A derive macro `Greet` takes its options from `#[greet(...)]`: a required `greeting`, an
//! optional `times` and an optional `style`. The options are a struct that derives
//! [`FromDeriveInput`](derive@FromDeriveInput); the choice of style is an enum that derives
//! [`FromMeta`](derive@FromMeta).
//!
//! ```
//! use vornell::{FromDeriveInput, FromMeta};
//!
//! #[derive(Debug, FromDeriveInput)]
//! #[vornell(attributes(greet), supports(struct_any))]
//! struct GreetOptions {
//!     /// Filled from the deriving type's name, not from the attribute.
//!     ident: syn::Ident,
//!     /// `greeting = "..."`, required.
//!     greeting: String,
//!     /// `times = N`, 0 when absent.
//!     #[vornell(default)]
//!     times: u32,
//!     /// `style(plain)`, `style(loud)` or `style = "loud"`.
//!     #[vornell(default)]
//!     style: Style,
//! }
//!
//! #[derive(Debug, Default, FromMeta)]
//! enum Style {
//!     #[default]
//!     Plain,
//!     Loud,
//! }
//!
//! /// The body of `#[proc_macro_derive(Greet, attributes(greet))]`, written on `proc_macro2`
//! /// tokens; the real derive converts its `proc_macro::TokenStream` in and out with `.into()`.
//! fn derive_greet(input: syn::DeriveInput) -> proc_macro2::TokenStream {
//!     let options = match GreetOptions::from_derive_input(&input) {
//!         Ok(options) => options,
//!         Err(error) => return error.write_errors(),
//!     };
//!     let mut text = format!("{}, {}!", options.greeting, options.ident);
//!     if let Style::Loud = options.style {
//!         text = text.to_uppercase();
//!     }
//!     let text = vec![text; options.times.max(1) as usize].join(" ");
//!     let ident = &options.ident;
//!     quote::quote! {
//!         impl #ident {
//!             pub fn greet() -> &'static str { #text }
//!         }
//!     }
//! }
//!
//! let output = derive_greet(syn::parse_quote! {
//!     #[greet(greeting = "Hello", times = 2, style(loud))]
//!     struct World;
//! });
//! assert!(output.to_string().contains(r#""HELLO, WORLD! HELLO, WORLD!""#));
//!
//! // A user of `Greet` misspells `times`:
//! let input: syn::DeriveInput = syn::parse_quote! {
//!     #[greet(greeting = "Hello", tmes = 2)]
//!     struct World;
//! };
//! let error = GreetOptions::from_derive_input(&input).unwrap_err();
//! assert_eq!(error.to_string(), "Unknown field: `tmes`. Did you mean `times`?");
//! // `derive_greet` hands it to the compiler as a `compile_error!` at the misspelt item.
//! assert!(derive_greet(input).to_string().starts_with(":: core :: compile_error !"));
//! ```
//!
//! The user of `Greet` sees, from rustc:
//!
//! ```text
//! error: Unknown field: `tmes`. Did you mean `times`?
//!  --> src/main.rs:4:29
//!   |
//! 4 | #[greet(greeting = "Hello", tmes = 2)]
//!   |                             ^^^^^^^^
//! ```
//!
//! Every problem of one attribute list is reported, each at its own item: a second mistake in
//! the same `#[greet(...)]` gets its own error beside this one.
//!
//! # The derives
//!
//! Each derive's page lists its keywords, the fields it fills by name and its errors.
//!
//! | derive | reads | use it for |
//! | --- | --- | --- |
//! | [`FromDeriveInput`](derive@FromDeriveInput) | a whole `syn::DeriveInput` | the options of a derive macro, with the type's name, generics and body |
//! | [`FromField`](derive@FromField) | one `syn::Field` | the options of each field |
//! | [`FromVariant`](derive@FromVariant) | one `syn::Variant` | the options of each enum variant |
//! | [`FromTypeParam`](derive@FromTypeParam) | one `syn::TypeParam` | the options of each type parameter |
//! | [`FromAttributes`](derive@FromAttributes) | a slice of `syn::Attribute` | the options of any item, attribute macros included |
//! | [`FromMeta`](derive@FromMeta) | one meta item: `a`, `a = ...` or `a(...)` | option values: nested lists, choices |
//! | [`FromMetaItem`](derive@FromMetaItem) | nothing | an old name; use `FromMeta` |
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
//! [`FromMeta`] is implemented for the types below, and a type that derives it can stand
//! wherever they do.
//!
//! ```
//! use vornell::FromMeta;
//!
//! let item: syn::Meta = syn::parse_str("skip = \"yes\"").unwrap();
//! let error = bool::from_meta(&item).unwrap_err();
//! assert_eq!(error.to_string(), "Unknown literal value `yes`");
//! ```
//!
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

#[doc(hidden)]
#[path = "private.rs"]
pub mod __private;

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

#[doc(inline)]
#[doc = include_str!("../docs/from_meta.md")]
#[doc = include_str!("../docs/helper_attribute.md")]
#[doc = include_str!("../docs/field_keywords.md")]
#[doc = include_str!("../docs/variant_keywords.md")]
#[doc = include_str!("../docs/helper_mistakes.md")]
pub use vornell_macro::FromMeta;

#[doc(inline)]
#[doc = include_str!("../docs/from_derive_input.md")]
#[doc = include_str!("../docs/helper_attribute.md")]
#[doc = include_str!("../docs/outer_keywords.md")]
#[doc = include_str!("../docs/field_keywords.md")]
#[doc = include_str!("../docs/helper_mistakes.md")]
pub use vornell_macro::FromDeriveInput;

#[doc(inline)]
#[doc = include_str!("../docs/from_field.md")]
#[doc = include_str!("../docs/helper_attribute.md")]
#[doc = include_str!("../docs/outer_keywords.md")]
#[doc = include_str!("../docs/field_keywords.md")]
#[doc = include_str!("../docs/helper_mistakes.md")]
pub use vornell_macro::FromField;

#[doc(inline)]
#[doc = include_str!("../docs/from_variant.md")]
#[doc = include_str!("../docs/helper_attribute.md")]
#[doc = include_str!("../docs/outer_keywords.md")]
#[doc = include_str!("../docs/field_keywords.md")]
#[doc = include_str!("../docs/helper_mistakes.md")]
pub use vornell_macro::FromVariant;

#[doc(inline)]
#[doc = include_str!("../docs/from_type_param.md")]
#[doc = include_str!("../docs/helper_attribute.md")]
#[doc = include_str!("../docs/outer_keywords.md")]
#[doc = include_str!("../docs/field_keywords.md")]
#[doc = include_str!("../docs/helper_mistakes.md")]
pub use vornell_macro::FromTypeParam;

#[doc(inline)]
#[doc = include_str!("../docs/from_attributes.md")]
#[doc = include_str!("../docs/helper_attribute.md")]
#[doc = include_str!("../docs/outer_keywords.md")]
#[doc = include_str!("../docs/field_keywords.md")]
#[doc = include_str!("../docs/helper_mistakes.md")]
pub use vornell_macro::FromAttributes;

#[doc(inline)]
#[doc = include_str!("../docs/from_meta_item.md")]
pub use vornell_macro::FromMetaItem;
