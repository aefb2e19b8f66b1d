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
    // that no other punct joins.
    let (next, spacing) = next_punct(input.cursor());
    if next == Some(',') || input.is_empty() {
        return Ok(Meta::Path(path));
    }
    if next == Some('=') && spacing == Some(Spacing::Alone) {
        return parse_name_value(path, input).map(Meta::NameValue);
    }
    if input.peek(token::Paren) || input.peek(token::Bracket) || input.peek(token::Brace) {
        parse_list(path, input).map(Meta::List)
    } else if input.peek(Token![=]) && !input.peek(Token![==]) && !input.peek(Token![=>]) {
        parse_name_value(path, input).map(Meta::NameValue)
    } else {
        Ok(Meta::Path(path))
    }
}

fn next_punct(cursor: Cursor) -> (Option<char>, Option<Spacing>) {
    if cursor.group(Delimiter::None).is_some() {
        return (None, None);
    }
    match cursor.punct() {
        Some((punct, _)) => (Some(punct.as_char()), Some(punct.spacing())),
        None => (None, None),
    }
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
fn parse_name_value(path: Path, input: ParseStream) -> syn::Result<MetaNameValue> {
    let eq_token = match input.step(|cursor| Ok(lone_punct(*cursor, '=')))? {
        Some(span) => Token![=](span),
        None => input.parse()?,
    };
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

/// A one-segment name other than `true` and `false`, read as it is: most items start with one,
/// and reading it here clones the identifier once rather than once to look and once to keep.
/// Anything else leaves the cursor.
pub(super) fn lone_name(cursor: Cursor) -> (Option<Ident>, Cursor) {
    match lone_segment(cursor) {
        (Some(ident), rest) if ident != "true" && ident != "false" => (Some(ident), rest),
        _ => (None, cursor),
    }
}

/// An identifier not followed by `::`, read as it is; anything else leaves the cursor.
fn lone_segment(cursor: Cursor) -> (Option<Ident>, Cursor) {
    if cursor.group(Delimiter::None).is_some() {
        return (None, cursor);
    }
    match cursor.ident() {
        Some((ident, rest))
            if rest.group(Delimiter::None).is_none()
                && next_punct(rest) != (Some(':'), Some(Spacing::Joint)) =>
        {
            (Some(ident), rest)
        }
        _ => (None, cursor),
    }
}

fn ends_item(cursor: Cursor) -> bool {
    cursor.eof()
        || (cursor.group(Delimiter::None).is_none()
            && cursor
                .punct()
                .is_some_and(|(punct, _)| punct.as_char() == ','))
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
