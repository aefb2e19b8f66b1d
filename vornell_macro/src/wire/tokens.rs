//! The token types a buffer decodes into: the compiler's own in a derive, where a wrapper
//! around its calls would cost as much again at the opt-level that proc macros are built at,
//! and proc_macro2's, which also work outside the compiler, in the unit tests.

use proc_macro2::Delimiter;

pub trait Tokens {
    type Span: Copy;
    type Tree;
    type Stream;

    /// The span that a handle of the input stands for.
    fn span_of(span: proc_macro2::Span) -> Self::Span;
    fn mixed_site() -> Self::Span;
    /// Resolved at the mixed site, located at `span`.
    fn mixed_site_at(span: Self::Span) -> Self::Span;
    fn ident(text: &str, raw: bool, span: Self::Span) -> Self::Tree;
    fn punct(ch: char, joint: bool, span: Self::Span) -> Self::Tree;
    fn literal(text: &str, span: Self::Span) -> Option<Self::Tree>;
    fn group(delimiter: Delimiter, stream: Self::Stream, span: Self::Span) -> Self::Tree;
    fn stream(trees: Vec<Self::Tree>) -> Self::Stream;
}

/// The compiler's token types.
pub enum Compiler {}

/// proc_macro2's token types.
#[cfg_attr(not(test), allow(dead_code))]
pub enum Portable {}

// The two crates name their types and operations alike.
macro_rules! tokens_of {
    ($name:ident, $krate:ident, $span_of:expr) => {
        impl Tokens for $name {
            type Span = $krate::Span;
            type Tree = $krate::TokenTree;
            type Stream = $krate::TokenStream;

            fn span_of(span: proc_macro2::Span) -> Self::Span {
                $span_of(span)
            }

            fn mixed_site() -> Self::Span {
                $krate::Span::mixed_site()
            }

            fn mixed_site_at(span: Self::Span) -> Self::Span {
                $krate::Span::mixed_site().located_at(span)
            }

            fn ident(text: &str, raw: bool, span: Self::Span) -> Self::Tree {
                let ident = if raw {
                    $krate::Ident::new_raw(text, span)
                } else {
                    $krate::Ident::new(text, span)
                };
                $krate::TokenTree::Ident(ident)
            }

            fn punct(ch: char, joint: bool, span: Self::Span) -> Self::Tree {
                let spacing = if joint {
                    $krate::Spacing::Joint
                } else {
                    $krate::Spacing::Alone
                };
                let mut punct = $krate::Punct::new(ch, spacing);
                punct.set_span(span);
                $krate::TokenTree::Punct(punct)
            }

            fn literal(text: &str, span: Self::Span) -> Option<Self::Tree> {
                let mut literal: $krate::Literal = text.parse().ok()?;
                literal.set_span(span);
                Some($krate::TokenTree::Literal(literal))
            }

            fn group(delimiter: Delimiter, stream: Self::Stream, span: Self::Span) -> Self::Tree {
                let delimiter = match delimiter {
                    Delimiter::Parenthesis => $krate::Delimiter::Parenthesis,
                    Delimiter::Brace => $krate::Delimiter::Brace,
                    Delimiter::Bracket => $krate::Delimiter::Bracket,
                    Delimiter::None => $krate::Delimiter::None,
                };
                let mut group = $krate::Group::new(delimiter, stream);
                group.set_span(span);
                $krate::TokenTree::Group(group)
            }

            fn stream(trees: Vec<Self::Tree>) -> Self::Stream {
                trees.into_iter().collect()
            }
        }
    };
}

tokens_of!(Compiler, proc_macro, proc_macro2::Span::unwrap);
tokens_of!(Portable, proc_macro2, std::convert::identity);
