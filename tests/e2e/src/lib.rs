//! Helpers of the end-to-end tests: declarations parsed with syn 2, as a user's macro receives
//! them, and the errors of generated code as the compiler would show them.
//!
//! A place in a fixture is written "L:C-L:C": the line and column of the first character, and
//! of the column just past the last one, both 1-based as rustc prints them; "1:10-1:21" is the
//! eleven characters from column 10 to column 20 of the first line.

use proc_macro2::{Delimiter, Span, TokenTree};
use quote::ToTokens;

/// `text` parsed as a derive input; fixtures are valid, so a failure is a fault of the test.
pub fn input(text: &str) -> syn::DeriveInput {
    syn::parse_str(text).unwrap_or_else(|error| panic!("fixture `{}`: {}", text, error))
}

/// `text` parsed as one `T`, for comparing a receiver with what it should hold.
pub fn parse<T: syn::parse::Parse>(text: &str) -> T {
    syn::parse_str(text).unwrap_or_else(|error| panic!("fixture `{}`: {}", text, error))
}

/// One compile error: its message and where it points, none for the call site.
#[derive(Clone, Debug, PartialEq, Eq)]
pub struct Diagnostic {
    pub message: String,
    pub at: Option<String>,
}

/// An error with `message` at `range` ("L:C-L:C").
pub fn at(message: &str, range: &str) -> Diagnostic {
    Diagnostic {
        message: message.to_owned(),
        at: Some(range.to_owned()),
    }
}

/// An error with `message` at the macro's call site.
pub fn call_site(message: &str) -> Diagnostic {
    Diagnostic {
        message: message.to_owned(),
        at: None,
    }
}

/// The compile errors that `error` is written out as, in order: what the user of a macro that
/// hands its error to the compiler would see.
pub fn diagnostics(error: vornell::Error) -> Vec<Diagnostic> {
    let trees: Vec<TokenTree> = error.write_errors().into_iter().collect();
    // `:: core :: compile_error !` is seven trees, the braces an eighth.
    assert_eq!(
        trees.len() % 8,
        0,
        "not a list of compile errors: {:?}",
        trees
    );
    trees.chunks(8).map(diagnostic).collect()
}

fn diagnostic(trees: &[TokenTree]) -> Diagnostic {
    let head: String = trees[..7].iter().map(ToString::to_string).collect();
    assert_eq!(head, "::core::compile_error!");
    let TokenTree::Group(braces) = &trees[7] else {
        panic!("no braces after {}", head)
    };
    assert_eq!(braces.delimiter(), Delimiter::Brace);
    let message: syn::LitStr = syn::parse2(braces.stream()).expect("one string literal");
    Diagnostic {
        message: message.value(),
        at: range(trees[0].span(), braces.span()),
    }
}

/// The compile errors of a failed result; a success is a failure of the test.
pub fn failure<T: std::fmt::Debug>(result: vornell::Result<T>) -> Vec<Diagnostic> {
    match result {
        Ok(value) => panic!("expected errors, got {:?}", value),
        Err(error) => diagnostics(error),
    }
}

/// The range from the start of `start` to the end of `end`; none for the call site.
pub fn range(start: Span, end: Span) -> Option<String> {
    if start.byte_range() == (0..0) && end.byte_range() == (0..0) {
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

/// The tokens of a node as proc-macro2 prints them ("pub (crate)", "a :: b").
pub fn text<T: ToTokens>(node: &T) -> String {
    node.to_token_stream().to_string()
}

/// The paths of attributes, in order, as text.
pub fn paths(attrs: &[syn::Attribute]) -> Vec<String> {
    attrs.iter().map(|attr| text(attr.path())).collect()
}
