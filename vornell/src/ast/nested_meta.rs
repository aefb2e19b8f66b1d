//! One item of an attribute's list: a meta item or a literal.

use proc_macro2::{Delimiter, TokenStream};
use quote::ToTokens;
use syn::buffer::Cursor;
use syn::ext::IdentExt;
use syn::parse::{Parse, ParseStream, Parser};
use syn::{Ident, Lit, LitBool, Meta, MetaList, Path, Token};

/// One item of an attribute's list.
// Generated code matches `Meta(ref __inner)` and uses the meta item directly, so it stays
// unboxed.
#[allow(clippy::large_enum_variant)]
#[derive(Clone, Debug, PartialEq, Eq, Hash)]
pub enum NestedMeta {
    /// A meta item: `word`, `a::b`, `list(...)` or `name = value`.
    Meta(Meta),
    /// A literal: `"text"`, `1`, `-1`, `true`.
    Lit(Lit),
}

impl NestedMeta {
    /// The items of the tokens inside an attribute's delimiters, separated by commas; a
    /// trailing comma is allowed and an empty stream gives no items.
    pub fn parse_meta_list(tokens: TokenStream) -> syn::Result<Vec<Self>> {
        parse_items.parse2(tokens)
    }

    /// The items of a meta list's tokens; an error at their end points at the list's closing
    /// delimiter, as within any group, rather than at the call site.
    pub(crate) fn parse_meta_list_of(list: &MetaList) -> syn::Result<Vec<Self>> {
        list.parse_args_with(parse_items)
    }
}

impl Parse for NestedMeta {
    fn parse(input: ParseStream) -> syn::Result<Self> {
        // Most items start with a plain name, which cannot be a literal; asking the literal
        // parser first would build and drop an error for every one of them.
        if let Some((ident, next)) =
            input.step(|cursor| Ok(super::meta_item::lone_name(*cursor)))?
        {
            return super::meta_item::finish_meta(Path::from(ident), next, input)
                .map(NestedMeta::Meta);
        }
        if starts_with_name(input.cursor()) {
            return super::meta_item::parse_meta(input).map(NestedMeta::Meta);
        }
        // `true = 1` names an item `true`; `true` alone is a boolean literal.
        if input.peek(Lit) && !(input.peek(LitBool) && input.peek2(Token![=])) {
            input.parse().map(NestedMeta::Lit)
        } else if input.peek(Ident::peek_any)
            || (input.peek(Token![::]) && input.peek3(Ident::peek_any))
        {
            super::meta_item::parse_meta(input).map(NestedMeta::Meta)
        } else {
            Err(input.error("expected identifier or literal"))
        }
    }
}

/// What `Punctuated::parse_terminated` reads, straight into a vector.
fn parse_items(input: ParseStream) -> syn::Result<Vec<NestedMeta>> {
    let mut items = Vec::new();
    while !input.is_empty() {
        items.push(input.parse()?);
        if input.is_empty() {
            break;
        }
        if input
            .step(|cursor| Ok(super::meta_item::lone_punct(*cursor, ',')))?
            .is_none()
        {
            input.parse::<Token![,]>()?;
        }
    }
    Ok(items)
}

/// An identifier other than `true` and `false`, not inside an invisible group.
fn starts_with_name(cursor: Cursor) -> bool {
    cursor.group(Delimiter::None).is_none()
        && cursor
            .ident()
            .is_some_and(|(ident, _)| ident != "true" && ident != "false")
}

impl ToTokens for NestedMeta {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        match self {
            NestedMeta::Meta(meta) => meta.to_tokens(tokens),
            NestedMeta::Lit(lit) => lit.to_tokens(tokens),
        }
    }
}
