//! Errors: every problem found in a user's input is an [`Error`] value, collected by an
//! [`Accumulator`] and finally written out as compile errors.

mod accumulator;
mod convert;
mod did_you_mean;
mod kind;
mod nodes;
mod span;

use std::fmt;

use proc_macro2::{Span, TokenStream};

pub use accumulator::Accumulator;
pub use kind::{ErrorKind, ErrorUnknownField};
pub use span::HasSpan;

use span::SpanRange;

use crate::util::path_to_string;

/// A value, or the [`Error`] that kept it from being built.
pub type Result<T, E = Error> = core::result::Result<T, E>;

/// One problem, or several, found in the input.
///
/// An error has a kind (its message), a location path (names of the nested items it was found
/// in, outermost first) and, once given one, a span. The first span given wins, so the
/// innermost node that knows where the problem is decides where it is reported.
#[derive(Clone, Debug)]
pub struct Error {
    kind: ErrorKind,
    locations: Vec<String>,
    span: Option<SpanRange>,
}

/// Constructors.
impl Error {
    fn new(kind: ErrorKind) -> Self {
        Error {
            kind,
            locations: Vec::new(),
            span: None,
        }
    }

    /// An error with the display text of `message` (of a parse error: its first message).
    pub fn custom<T: fmt::Display>(message: T) -> Self {
        Error::new(ErrorKind::Custom(message.to_string()))
    }

    /// "Duplicate field `NAME`".
    pub fn duplicate_field(name: &str) -> Self {
        Error::new(ErrorKind::DuplicateField(name.to_owned()))
    }

    /// "Duplicate field `PATH`", the path written by [`path_to_string`].
    pub fn duplicate_field_path(path: &syn::Path) -> Self {
        Error::duplicate_field(&path_to_string(path))
    }

    /// "Missing field `NAME`".
    pub fn missing_field(name: &str) -> Self {
        Error::new(ErrorKind::MissingField(name.to_owned()))
    }

    /// "Unknown field: `NAME`", without a suggestion.
    pub fn unknown_field(name: &str) -> Self {
        Error::new(ErrorKind::UnknownField(ErrorUnknownField::new(name)))
    }

    /// "Unknown field: `PATH`", without a suggestion.
    pub fn unknown_field_path(path: &syn::Path) -> Self {
        Error::unknown_field(&path_to_string(path))
    }

    /// "Unknown field: `NAME`", suggesting the most similar alternative when one is close.
    pub fn unknown_field_with_alts<T: AsRef<str>>(name: &str, alternatives: &[T]) -> Self {
        Error::new(ErrorKind::UnknownField(ErrorUnknownField::with_alts(
            name,
            alternatives,
        )))
    }

    /// "Unknown field: `PATH`", suggesting the most similar alternative when one is close.
    pub fn unknown_field_path_with_alts<T: AsRef<str>>(
        path: &syn::Path,
        alternatives: &[T],
    ) -> Self {
        Error::unknown_field_with_alts(&path_to_string(path), alternatives)
    }

    /// "Unsupported shape `OBSERVED`".
    pub fn unsupported_shape(observed: &str) -> Self {
        Error::new(ErrorKind::UnsupportedShape {
            observed: observed.to_owned(),
            expected: None,
        })
    }

    /// "Unsupported shape `OBSERVED`. Expected EXPECTED."
    pub fn unsupported_shape_with_expected<T: fmt::Display + ?Sized>(
        observed: &str,
        expected: &T,
    ) -> Self {
        Error::new(ErrorKind::UnsupportedShape {
            observed: observed.to_owned(),
            expected: Some(expected.to_string()),
        })
    }

    /// "Unexpected meta-item format `FORMAT`".
    pub fn unsupported_format(format: &str) -> Self {
        Error::new(ErrorKind::UnexpectedFormat(format.to_owned()))
    }

    /// "Unexpected type `TYPE`".
    pub fn unexpected_type(ty: &str) -> Self {
        Error::new(ErrorKind::UnexpectedType(ty.to_owned()))
    }

    /// "Unexpected type `KIND`" naming the kind of the expression, at the expression.
    pub fn unexpected_expr_type(expr: &syn::Expr) -> Self {
        Error::unexpected_type(expr_kind(expr)).with_span(expr)
    }

    /// "Unexpected type `KIND`" naming the kind of the literal, at the literal.
    pub fn unexpected_lit_type(lit: &syn::Lit) -> Self {
        Error::unexpected_type(lit_kind(lit)).with_span(lit)
    }

    /// "Unknown literal value `VALUE`".
    pub fn unknown_value(value: &str) -> Self {
        Error::new(ErrorKind::UnknownValue(value.to_owned()))
    }

    /// "Unknown literal value `VALUE`" with the string's value, at the string.
    pub fn unknown_lit_str_value(value: &syn::LitStr) -> Self {
        Error::unknown_value(&value.value()).with_span(value)
    }

    /// "Too few items: Expected at least MIN".
    pub fn too_few_items(min: usize) -> Self {
        Error::new(ErrorKind::TooFewItems(min))
    }

    /// "Too many items: Expected no more than MAX".
    pub fn too_many_items(max: usize) -> Self {
        Error::new(ErrorKind::TooManyItems(max))
    }

    /// The errors as one: a single error is returned unchanged, several form a new error
    /// without span or locations.
    ///
    /// # Panics
    ///
    /// With "Can't deal with 0 errors" when `errors` is empty.
    pub fn multiple(mut errors: Vec<Error>) -> Self {
        match errors.len() {
            0 => panic!("Can't deal with 0 errors"),
            1 => errors.pop().expect("one error"),
            _ => Error::new(ErrorKind::Multiple(errors)),
        }
    }

    /// A new, live accumulator.
    pub fn accumulator() -> Accumulator {
        Accumulator::default()
    }
}

/// Spans.
impl Error {
    /// The error placed at `node`, unless it already has a span.
    ///
    /// The node is borrowed, and a reference to it is as good as the node: with `meta` a
    /// `&syn::Meta`, `with_span(meta)` and `with_span(&meta)` place the error alike.
    pub fn with_span<N: HasSpan + ?Sized>(mut self, node: &N) -> Self {
        if self.span.is_none() {
            self.span = Some(SpanRange::of(node));
        }
        self
    }

    /// Whether the error has a span.
    pub fn has_span(&self) -> bool {
        self.span.is_some()
    }

    /// The span given to the error, if any.
    pub fn explicit_span(&self) -> Option<Span> {
        self.span.map(SpanRange::joined)
    }

    /// The span given to the error, or the call site.
    pub fn span(&self) -> Span {
        self.explicit_span().unwrap_or_else(Span::call_site)
    }
}

/// Structure and locations.
impl Error {
    /// What went wrong.
    pub fn kind(&self) -> &ErrorKind {
        &self.kind
    }

    /// The location path, outermost first.
    pub fn locations(&self) -> &[String] {
        &self.locations
    }

    /// The number of leaf errors: the sum over the children of a multiple error, else 1.
    // An error is never empty, so an `is_empty` would always answer false.
    #[allow(clippy::len_without_is_empty)]
    pub fn len(&self) -> usize {
        let mut count = 0;
        let mut pending = vec![self];
        while let Some(error) = pending.pop() {
            match &error.kind {
                ErrorKind::Multiple(children) => pending.extend(children),
                _ => count += 1,
            }
        }
        count
    }

    /// The error with `location` as its outermost location.
    ///
    /// The location is borrowed, as generated code writes `at("name")` and
    /// `at(&format!("{}[{}]", "name", index))`.
    pub fn at<T: fmt::Display + ?Sized>(self, location: &T) -> Self {
        self.prepend_at(vec![location.to_string()])
    }

    /// The error with `path` in front of its locations; an empty path changes nothing.
    pub fn prepend_at(mut self, mut path: Vec<String>) -> Self {
        if !path.is_empty() {
            path.append(&mut self.locations);
            self.locations = path;
        }
        self
    }

    /// The error as one multiple error of its leaves, each carrying its ancestors' locations;
    /// a leaf stays itself.
    pub fn flatten(self) -> Self {
        Error::multiple(self.into_vec())
    }

    /// Lets `alternatives` compete for the suggestion of every unknown-field error inside.
    pub fn add_sibling_alts_for_unknown_field<T: AsRef<str>>(mut self, alternatives: &[T]) -> Self {
        let mut pending = vec![&mut self];
        while let Some(error) = pending.pop() {
            match &mut error.kind {
                ErrorKind::UnknownField(field) => field.add_alts(alternatives),
                ErrorKind::Multiple(children) => pending.extend(children.iter_mut()),
                _ => {}
            }
        }
        self
    }

    /// The leaves depth first, each with its ancestors' locations in front of its own. A span
    /// set on a multiple error does not reach its children.
    fn into_vec(self) -> Vec<Error> {
        let mut leaves = Vec::new();
        let mut pending = vec![self];
        while let Some(error) = pending.pop() {
            match error.kind {
                ErrorKind::Multiple(children) => {
                    for child in children.into_iter().rev() {
                        pending.push(child.prepend_at(error.locations.clone()));
                    }
                }
                kind => leaves.push(Error { kind, ..error }),
            }
        }
        leaves
    }

    /// One `::core::compile_error!{ "..." }` per leaf, depth first: a leaf with a span shows its
    /// message at that span, a leaf without one its whole display text at the call site.
    pub fn write_errors(self) -> TokenStream {
        syn::Error::from(self).to_compile_error()
    }
}

impl fmt::Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        fmt::Display::fmt(&self.kind, f)?;
        if !self.locations.is_empty() {
            write!(f, " at {}", self.locations.join("/"))?;
        }
        Ok(())
    }
}

impl std::error::Error for Error {}

/// Iterating an error by value yields the children of a multiple error as stored, and any
/// other error once.
impl IntoIterator for Error {
    type Item = Error;
    type IntoIter = IntoIter;

    fn into_iter(self) -> IntoIter {
        let errors = match self.kind {
            ErrorKind::Multiple(children) => children,
            _ => vec![self],
        };
        IntoIter {
            inner: errors.into_iter(),
        }
    }
}

/// The iterator over an error by value.
#[derive(Debug)]
pub struct IntoIter {
    inner: std::vec::IntoIter<Error>,
}

impl Iterator for IntoIter {
    type Item = Error;

    fn next(&mut self) -> Option<Error> {
        self.inner.next()
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        self.inner.size_hint()
    }
}

fn expr_kind(expr: &syn::Expr) -> &'static str {
    use syn::Expr;
    match expr {
        Expr::Array(_) => "array",
        Expr::Assign(_) => "assign",
        Expr::Async(_) => "async",
        Expr::Await(_) => "await",
        Expr::Binary(_) => "binary",
        Expr::Block(_) => "block",
        Expr::Break(_) => "break",
        Expr::Call(_) => "call",
        Expr::Cast(_) => "cast",
        Expr::Closure(_) => "closure",
        Expr::Const(_) => "const",
        Expr::Continue(_) => "continue",
        Expr::Field(_) => "field",
        Expr::ForLoop(_) => "for_loop",
        Expr::Group(_) => "group",
        Expr::If(_) => "if",
        Expr::Index(_) => "index",
        Expr::Infer(_) => "infer",
        Expr::Let(_) => "let",
        Expr::Lit(_) => "lit",
        Expr::Loop(_) => "loop",
        Expr::Macro(_) => "macro",
        Expr::Match(_) => "match",
        Expr::MethodCall(_) => "method_call",
        Expr::Paren(_) => "paren",
        Expr::Path(_) => "path",
        Expr::Range(_) => "range",
        Expr::Reference(_) => "reference",
        Expr::Repeat(_) => "repeat",
        Expr::Return(_) => "return",
        Expr::Struct(_) => "struct",
        Expr::Try(_) => "try",
        Expr::TryBlock(_) => "try_block",
        Expr::Tuple(_) => "tuple",
        Expr::Unary(_) => "unary",
        Expr::Unsafe(_) => "unsafe",
        Expr::Verbatim(_) => "verbatim",
        Expr::While(_) => "while",
        Expr::Yield(_) => "yield",
        _ => "unknown",
    }
}

fn lit_kind(lit: &syn::Lit) -> &'static str {
    use syn::Lit;
    match lit {
        Lit::Str(_) => "string",
        Lit::ByteStr(_) => "byte string",
        Lit::Byte(_) => "byte",
        Lit::Char(_) => "char",
        Lit::Int(_) => "int",
        Lit::Float(_) => "float",
        Lit::Bool(_) => "bool",
        Lit::Verbatim(_) => "verbatim",
        _ => "unknown",
    }
}
