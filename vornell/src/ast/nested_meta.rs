//! One item of an attribute's list: a meta item or a literal.

use proc_macro2::TokenStream;
use quote::ToTokens;
use syn::ext::IdentExt;
use syn::parse::{Parse, ParseStream, Parser};
use syn::punctuated::Punctuated;
use syn::{Ident, Lit, LitBool, Meta, MetaList, Token};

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

fn parse_items(input: ParseStream) -> syn::Result<Vec<NestedMeta>> {
    let items = Punctuated::<NestedMeta, Token![,]>::parse_terminated(input)?;
    Ok(items.into_iter().collect())
}

impl Parse for NestedMeta {
    fn parse(input: ParseStream) -> syn::Result<Self> {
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

impl ToTokens for NestedMeta {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        match self {
            NestedMeta::Meta(meta) => meta.to_tokens(tokens),
            NestedMeta::Lit(lit) => lit.to_tokens(tokens),
        }
    }
}
