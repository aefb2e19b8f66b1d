//! Helpers shared by the runtime's tests: parsing fixtures, naming spans, reading written errors.
#![allow(dead_code)]

use proc_macro2::{Delimiter, Group, Span, TokenStream, TokenTree};
use syn::parse::Parse;

/// `text` parsed as one `T`; fixtures are valid, so a failure is a fault of the test.
pub fn parse<T: Parse>(text: &str) -> T {
    syn::parse_str(text).unwrap_or_else(|error| panic!("fixture `{}`: {}", text, error))
}

/// `text` parsed as one meta item.
pub fn meta(text: &str) -> syn::Meta {
    parse(text)
}

/// `text` lexed into tokens.
pub fn tokens(text: &str) -> TokenStream {
    text.parse()
        .unwrap_or_else(|error| panic!("fixture `{}`: {}", text, error))
}

/// A name-value meta item `NAME = VALUE` whose value tokens sit in an invisible group, as a
/// macro substitution hands them over.
pub fn meta_with_invisible_value(text: &str) -> syn::Meta {
    let mut trees = tokens(text).into_iter();
    let mut before: Vec<TokenTree> = Vec::new();
    for tree in trees.by_ref() {
        let is_eq = matches!(&tree, TokenTree::Punct(p) if p.as_char() == '=');
        before.push(tree);
        if is_eq {
            break;
        }
    }
    let group = Group::new(Delimiter::None, trees.collect());
    before.push(TokenTree::Group(group));
    syn::parse2(before.into_iter().collect()).expect("meta item with an invisible value")
}

fn is_call_site(span: Span) -> bool {
    span.byte_range() == (0..0)
}

/// "L:C-L:C" from the start of `start` to the end of `end`, columns 1-based as rustc prints
/// them; none for the call site.
pub fn range_text(start: Span, end: Span) -> Option<String> {
    if is_call_site(start) && is_call_site(end) {
        return None;
    }
    let (s, e) = (start.start(), end.end());
    Some(format!(
        "{}:{}-{}:{}",
        s.line,
        s.column + 1,
        e.line,
        e.column + 1
    ))
}

/// The text of one span, none for the call site.
pub fn span_text(span: Span) -> Option<String> {
    range_text(span, span)
}

/// One written compile error: its message and where it points.
#[derive(Clone, Debug, PartialEq, Eq)]
pub struct Diagnostic {
    pub message: String,
    pub span: Option<String>,
}

/// A diagnostic with `message` at `span` ("L:C-L:C", or none for the call site).
pub fn diag(message: &str, span: Option<&str>) -> Diagnostic {
    Diagnostic {
        message: message.to_owned(),
        span: span.map(str::to_owned),
    }
}

/// The compile errors of written output: each `::core::compile_error!{ "..." }` is one, its
/// span running from the leading `::` to the end of the braces.
pub fn diagnostics(written: TokenStream) -> Vec<Diagnostic> {
    let trees: Vec<TokenTree> = written.into_iter().collect();
    assert_eq!(
        trees.len() % 8,
        0,
        "not a sequence of compile errors: {:?}",
        trees
    );
    trees.chunks(8).map(diagnostic).collect()
}

fn diagnostic(trees: &[TokenTree]) -> Diagnostic {
    let head: String = trees[..7].iter().map(ToString::to_string).collect();
    assert_eq!(head, "::core::compile_error!");
    let TokenTree::Group(group) = &trees[7] else {
        panic!("no braces in {:?}", trees)
    };
    assert_eq!(group.delimiter(), Delimiter::Brace);
    let message: syn::LitStr = syn::parse2(group.stream()).expect("one string literal");
    for tree in &trees[1..7] {
        assert_eq!(
            format!("{:?}", tree.span()),
            format!("{:?}", trees[0].span())
        );
    }
    Diagnostic {
        message: message.value(),
        span: range_text(trees[0].span(), group.span()),
    }
}

/// The compile errors that `error` is written out as.
pub fn written(error: vornell::Error) -> Vec<Diagnostic> {
    diagnostics(error.write_errors())
}

/// The compile errors of a failed result; panics on success.
pub fn failure<T: std::fmt::Debug>(result: vornell::Result<T>) -> Vec<Diagnostic> {
    match result {
        Ok(value) => panic!("expected an error, got {:?}", value),
        Err(error) => written(error),
    }
}

/// The one compile error of a failed result.
pub fn only_failure<T: std::fmt::Debug>(result: vornell::Result<T>) -> Diagnostic {
    let mut all = failure(result);
    assert_eq!(all.len(), 1, "expected one error: {:?}", all);
    all.remove(0)
}

/// The panic text of `f`, which must panic.
pub fn panic_text<R>(f: impl FnOnce() -> R) -> String {
    let outcome = std::panic::catch_unwind(std::panic::AssertUnwindSafe(f));
    let payload = match outcome {
        Ok(_) => panic!("expected a panic"),
        Err(payload) => payload,
    };
    if let Some(text) = payload.downcast_ref::<String>() {
        return text.clone();
    }
    payload
        .downcast_ref::<&str>()
        .map(|t| (*t).to_owned())
        .expect("a text payload")
}

/// The compact text of tokens: token texts with nothing between them; an invisible group is
/// its contents alone.
pub fn compact(tokens: TokenStream) -> String {
    let mut text = String::new();
    for tree in tokens {
        match tree {
            TokenTree::Group(group) => {
                let (open, close) = match group.delimiter() {
                    Delimiter::Parenthesis => ("(", ")"),
                    Delimiter::Brace => ("{", "}"),
                    Delimiter::Bracket => ("[", "]"),
                    Delimiter::None => ("", ""),
                };
                text.push_str(open);
                text.push_str(&compact(group.stream()));
                text.push_str(close);
            }
            other => text.push_str(&other.to_string()),
        }
    }
    text
}
