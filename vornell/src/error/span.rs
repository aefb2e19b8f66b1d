//! Where an error points: the first and the last token of the offending source.

use proc_macro2::{Span, TokenStream};
use quote::ToTokens;

/// Anything an error can be placed at: a reference to a syntax node (anything that prints
/// itself as tokens) or a bare [`Span`].
///
/// A node gives the span of its first token as the start and the span of its last token as the
/// end, so that a compile error underlines the whole node even where the compiler cannot join
/// spans. An empty node gives the call site.
pub trait HasSpan {
    /// The start and the end of the node.
    fn span_range(&self) -> (Span, Span);
}

impl<T: ToTokens + ?Sized> HasSpan for &T {
    fn span_range(&self) -> (Span, Span) {
        range_of_tokens((*self).to_token_stream())
    }
}

impl HasSpan for Span {
    fn span_range(&self) -> (Span, Span) {
        (*self, *self)
    }
}

/// The start and end spans of an error, kept apart until the error is written out.
#[derive(Clone, Copy, Debug)]
pub(crate) struct SpanRange {
    pub(crate) start: Span,
    pub(crate) end: Span,
}

impl SpanRange {
    pub(crate) fn of<N: HasSpan>(node: N) -> Self {
        let (start, end) = node.span_range();
        SpanRange { start, end }
    }

    /// The one span that stands for the range, as the syntax-tree library reports a node's span.
    pub(crate) fn joined(self) -> Span {
        self.start.join(self.end).unwrap_or(self.start)
    }
}

fn range_of_tokens(tokens: TokenStream) -> (Span, Span) {
    let mut trees = tokens.into_iter();
    let start = trees
        .next()
        .map_or_else(Span::call_site, |tree| tree.span());
    let end = trees.last().map_or(start, |tree| tree.span());
    (start, end)
}
