//! Where an error points: the first and the last token of the offending source.

use proc_macro2::{Span, TokenStream};
use quote::ToTokens;

/// Anything an error can be placed at: a syntax node, a bare [`Span`], or a reference to
/// either. [`Error::with_span`](crate::Error::with_span) borrows it.
///
/// A node gives the span of its first token as the start and the span of its last token as the
/// end, so that a compile error underlines the whole node even where the compiler cannot join
/// spans. An empty node gives the call site.
///
/// The syntax-tree library's nodes and tokens, the token types and this crate's
/// [`NestedMeta`](crate::ast::NestedMeta) have a span. A node type of one's own that prints
/// itself as tokens is placed through `dyn ToTokens`: `error.with_span(&node as &dyn ToTokens)`.
pub trait HasSpan {
    /// The start and the end of the node.
    fn span_range(&self) -> (Span, Span);
}

// Generated code passes a node by reference and a reference by reference alike
// (`with_span(__inner)`, `with_span(&__inner)`); both must name the node itself.
impl<T: HasSpan + ?Sized> HasSpan for &T {
    fn span_range(&self) -> (Span, Span) {
        (**self).span_range()
    }
}

impl HasSpan for Span {
    fn span_range(&self) -> (Span, Span) {
        (*self, *self)
    }
}

impl HasSpan for dyn ToTokens {
    fn span_range(&self) -> (Span, Span) {
        range_of_tokens(self.to_token_stream())
    }
}

impl<T: HasSpan + ?Sized> HasSpan for Box<T> {
    fn span_range(&self) -> (Span, Span) {
        (**self).span_range()
    }
}

/// A missing node gives the call site, as an empty one does.
impl<T: HasSpan> HasSpan for Option<T> {
    fn span_range(&self) -> (Span, Span) {
        match self {
            Some(node) => node.span_range(),
            None => (Span::call_site(), Span::call_site()),
        }
    }
}

impl<T: ToTokens, P: ToTokens> HasSpan for syn::punctuated::Punctuated<T, P> {
    fn span_range(&self) -> (Span, Span) {
        range_of_tokens(self.to_token_stream())
    }
}

impl<T: ToTokens, P: ToTokens> HasSpan for syn::punctuated::Pair<T, P> {
    fn span_range(&self) -> (Span, Span) {
        range_of_tokens(self.to_token_stream())
    }
}

/// The start and end spans of an error, kept apart until the error is written out.
#[derive(Clone, Copy, Debug)]
pub(crate) struct SpanRange {
    pub(crate) start: Span,
    pub(crate) end: Span,
}

impl SpanRange {
    pub(crate) fn of<N: HasSpan + ?Sized>(node: &N) -> Self {
        let (start, end) = node.span_range();
        SpanRange { start, end }
    }

    /// The one span that stands for the range, as the syntax-tree library reports a node's span.
    pub(crate) fn joined(self) -> Span {
        self.start.join(self.end).unwrap_or(self.start)
    }
}

pub(crate) fn range_of_tokens(tokens: TokenStream) -> (Span, Span) {
    let mut trees = tokens.into_iter();
    let start = trees
        .next()
        .map_or_else(Span::call_site, |tree| tree.span());
    let end = trees.last().map_or(start, |tree| tree.span());
    (start, end)
}
