//! Conversions between our errors and the syntax-tree library's parse errors.

use proc_macro2::{Punct, Spacing, Span, TokenStream, TokenTree};

use super::span::SpanRange;
use super::Error;

impl From<syn::Error> for Error {
    /// A custom error with the parse error's first message, at that message's span.
    fn from(error: syn::Error) -> Self {
        let message = error.to_string();
        let span = first_message_range(&error);
        let mut converted = Error::custom(message);
        converted.span = Some(span);
        converted
    }
}

impl From<Error> for syn::Error {
    /// One message per leaf, depth first.
    fn from(error: Error) -> Self {
        if error.len() == 1 {
            return leaf_to_syn(error);
        }
        let mut leaves = error.flatten().into_iter().map(leaf_to_syn);
        let mut combined = leaves.next().expect("vornell::Error can never be empty");
        for leaf in leaves {
            combined.combine(leaf);
        }
        combined
    }
}

/// A leaf with a span shows its kind's message there; one without shows its whole display
/// text, locations included, at the call site.
fn leaf_to_syn(leaf: Error) -> syn::Error {
    match leaf.span {
        Some(range) => syn_error_at(range, leaf.kind.to_string()),
        None => syn::Error::new(Span::call_site(), leaf.to_string()),
    }
}

/// A parse error whose start and end are those of `range`, even where the compiler cannot join
/// the two spans into one.
fn syn_error_at(range: SpanRange, message: String) -> syn::Error {
    let ends = [range.start, range.end].map(|span| {
        let mut punct = Punct::new('.', Spacing::Alone);
        punct.set_span(span);
        TokenTree::Punct(punct)
    });
    syn::Error::new_spanned(ends.into_iter().collect::<TokenStream>(), message)
}

/// The start and end of a parse error's first message, read from its rendering: the leading
/// tokens carry the start and the braces the end.
fn first_message_range(error: &syn::Error) -> SpanRange {
    let first = error
        .clone()
        .into_iter()
        .next()
        .unwrap_or_else(|| error.clone());
    let mut tokens = first.to_compile_error().into_iter();
    let start = tokens
        .next()
        .map_or_else(Span::call_site, |tree| tree.span());
    let end = tokens.last().map_or(start, |tree| tree.span());
    SpanRange { start, end }
}
