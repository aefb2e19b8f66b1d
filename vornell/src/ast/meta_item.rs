//! One meta item of a nested list, whose path segments may be any identifier.
//!
//! Attribute options are often named by keywords (`type = "..."`, `crate = ...`, `true = 1`),
//! which the syntax-tree library's own meta-item parser refuses; this one accepts them and is
//! otherwise the same.

use proc_macro2::{Delimiter, Spacing, Span, TokenTree};
use syn::buffer::Cursor;
use syn::ext::IdentExt;
use syn::parse::discouraged::Speculative;
use syn::parse::ParseStream;
use syn::punctuated::Punctuated;
use syn::{
    token, Expr, ExprLit, Ident, Lit, LitBool, MacroDelimiter, Meta, MetaList, MetaNameValue, Path,
    PathSegment, Token,
};

pub(super) fn parse_meta(input: ParseStream) -> syn::Result<Meta> {
    let path = parse_meta_path(input)?;
    parse_meta_after(path, input)
}

/// The rest of a meta item whose path was read.
pub(super) fn parse_meta_after(path: Path, input: ParseStream) -> syn::Result<Meta> {
    // The common cases decided on one look at the next token: the end of the item, or an `=`
    // that no other punct joins, read there and then.
    let next = input.step(|cursor| Ok(next_of(*cursor)))?;
    finish_meta(path, next, input)
}

/// The rest of a meta item whose path was read, and the token after it looked at.
pub(super) fn finish_meta(path: Path, next: Next, input: ParseStream) -> syn::Result<Meta> {
    match next {
        Next::End => return Ok(Meta::Path(path)),
        Next::Eq(span) => return parse_value(path, Token![=](span), input).map(Meta::NameValue),
        Next::Other => {}
    }
    if input.peek(token::Paren) || input.peek(token::Bracket) || input.peek(token::Brace) {
        parse_list(path, input).map(Meta::List)
    } else if input.peek(Token![=]) && !input.peek(Token![==]) && !input.peek(Token![=>]) {
        let eq_token = input.parse()?;
        parse_value(path, eq_token, input).map(Meta::NameValue)
    } else {
        Ok(Meta::Path(path))
    }
}

pub(super) enum Next {
    /// The end of the input or a comma: the item is its path.
    End,
    /// A lone `=`, read.
    Eq(Span),
    /// Anything else, left where it is.
    Other,
}

fn next_of(cursor: Cursor) -> (Next, Cursor) {
    if cursor.eof() {
        return (Next::End, cursor);
    }
    if cursor.group(Delimiter::None).is_some() {
        return (Next::Other, cursor);
    }
    match cursor.punct() {
        Some((punct, _)) if punct.as_char() == ',' => (Next::End, cursor),
        Some((punct, rest)) if punct.as_char() == '=' && punct.spacing() == Spacing::Alone => {
            (Next::Eq(punct.span()), rest)
        }
        _ => (Next::Other, cursor),
    }
}

/// Whether a path may go on after an identifier: a `::`, or an invisible group, which may
/// hold one.
fn continues_path(cursor: Cursor) -> bool {
    cursor.group(Delimiter::None).is_some()
        || cursor
            .punct()
            .is_some_and(|(punct, _)| punct.as_char() == ':' && punct.spacing() == Spacing::Joint)
}

fn parse_meta_path(input: ParseStream) -> syn::Result<Path> {
    // A one-segment path is most items' name.
    if let Some(ident) = input.step(|cursor| Ok(lone_segment(*cursor)))? {
        return Ok(Path::from(ident));
    }
    let leading_colon: Option<Token![::]> = input.parse()?;
    let mut segments = Punctuated::<PathSegment, Token![::]>::new();
    loop {
        let ident = Ident::parse_any(input)?;
        segments.push_value(PathSegment::from(ident));
        if !input.peek(Token![::]) {
            break;
        }
        segments.push_punct(input.parse()?);
        if !input.peek(Ident::peek_any) {
            return Err(input.error("expected path segment after `::`"));
        }
    }
    Ok(Path {
        leading_colon,
        segments,
    })
}

fn parse_list(path: Path, input: ParseStream) -> syn::Result<MetaList> {
    input.step(|cursor| {
        let Some((TokenTree::Group(group), rest)) = cursor.token_tree() else {
            return Err(cursor.error("expected delimiter"));
        };
        let span = group.delim_span();
        let delimiter = match group.delimiter() {
            Delimiter::Parenthesis => MacroDelimiter::Paren(token::Paren(span)),
            Delimiter::Brace => MacroDelimiter::Brace(token::Brace(span)),
            Delimiter::Bracket => MacroDelimiter::Bracket(token::Bracket(span)),
            Delimiter::None => return Err(cursor.error("expected delimiter")),
        };
        Ok((
            MetaList {
                path,
                delimiter,
                tokens: group.stream(),
            },
            rest,
        ))
    })
}

/// The value is a literal when the rest of the input is exactly one literal, else an
/// expression.
fn parse_value(path: Path, eq_token: Token![=], input: ParseStream) -> syn::Result<MetaNameValue> {
    if let Some(lit) = input.step(|cursor| Ok(lone_literal(*cursor)))? {
        return Ok(MetaNameValue {
            path,
            eq_token,
            value: Expr::Lit(ExprLit {
                attrs: Vec::new(),
                lit,
            }),
        });
    }
    let ahead = input.fork();
    let lit: Option<Lit> = ahead.parse()?;
    let value = match lit {
        Some(lit) if ahead.is_empty() => {
            input.advance_to(&ahead);
            Expr::Lit(ExprLit {
                attrs: Vec::new(),
                lit,
            })
        }
        _ if input.peek(Token![#]) && input.peek2(token::Bracket) => {
            return Err(input.error("unexpected attribute inside of attribute"));
        }
        _ => input.parse()?,
    };
    Ok(MetaNameValue {
        path,
        eq_token,
        value,
    })
}

/// A plain literal token (or `true`, `false`) that ends the input or is followed by a comma,
/// read once: the slow path below would read it as a literal and then as an expression, and
/// both give this same value. Anything else leaves the cursor where it is.
fn lone_literal(cursor: Cursor) -> (Option<Lit>, Cursor) {
    if cursor.group(Delimiter::None).is_some() {
        return (None, cursor);
    }
    let read = match cursor.literal() {
        Some((literal, rest)) => Some((Lit::new(literal), rest)),
        None => cursor.ident().and_then(|(ident, rest)| {
            let value = ident == "true";
            (value || ident == "false")
                .then(|| (Lit::Bool(LitBool::new(value, ident.span())), rest))
        }),
    };
    match read {
        Some((lit, rest)) if ends_item(rest) => (Some(lit), rest),
        _ => (None, cursor),
    }
}

/// A one-segment name other than `true` and `false`, read as it is with the token after it
/// looked at, as `parse_meta_after` would: most items start with one, and reading both in one
/// step clones the identifier once rather than once to look and once to keep. Anything else
/// leaves the cursor.
pub(super) fn lone_name(cursor: Cursor) -> (Option<(Ident, Next)>, Cursor) {
    if cursor.group(Delimiter::None).is_some() {
        return (None, cursor);
    }
    let Some((ident, rest)) = cursor.ident() else {
        return (None, cursor);
    };
    if ident == "true" || ident == "false" || continues_path(rest) {
        return (None, cursor);
    }
    let (next, after) = next_of(rest);
    (Some((ident, next)), after)
}

/// An identifier not followed by `::`, read as it is; anything else leaves the cursor.
fn lone_segment(cursor: Cursor) -> (Option<Ident>, Cursor) {
    if cursor.group(Delimiter::None).is_some() {
        return (None, cursor);
    }
    match cursor.ident() {
        Some((ident, rest)) if !continues_path(rest) => (Some(ident), rest),
        _ => (None, cursor),
    }
}

/// The end of the input or a comma: what ends an item.
fn ends_item(cursor: Cursor) -> bool {
    matches!(next_of(cursor).0, Next::End)
}

/// The span of a one-character punct `ch`, read without the token parser's general path,
/// which takes several calls per character; anything else leaves the cursor for that parser
/// and its error.
pub(super) fn lone_punct(cursor: Cursor, ch: char) -> (Option<Span>, Cursor) {
    match cursor.punct() {
        Some((punct, rest)) if punct.as_char() == ch => (Some(punct.span()), rest),
        _ => (None, cursor),
    }
}
