//! `#[derive(Describe)]`: gives a struct an associated function `describe()` that returns one
//! line about the type, as its `#[describe(...)]` attributes and doc comments say.
//!
//! ```ignore
//! /// A point in the plane.
//! #[derive(Describe)]
//! #[describe(title = "Point", version = 2, tag = "geometry")]
//! struct Point { x: f64, y: f64 }
//!
//! assert_eq!(Point::describe(), "Point v2 [geometry]: A point in the plane. Fields: x, y.");
//! ```
//!
//! The options are read by vornell; a mistake in them is reported by the compiler at the
//! offending item.

mod options;

use proc_macro::TokenStream;
use quote::quote;
use vornell::FromDeriveInput;

use options::DescribeOptions;

#[proc_macro_derive(Describe, attributes(describe))]
pub fn derive_describe(input: TokenStream) -> TokenStream {
    let input = syn::parse_macro_input!(input as syn::DeriveInput);
    match DescribeOptions::from_derive_input(&input) {
        Ok(options) => expand(&options).into(),
        Err(error) => error.write_errors().into(),
    }
}

fn expand(options: &DescribeOptions) -> proc_macro2::TokenStream {
    let ident = &options.ident;
    let (impl_generics, type_generics, where_clause) = options.generics.split_for_impl();
    let text = describe(options);
    quote! {
        impl #impl_generics #ident #type_generics #where_clause {
            /// One line about this type.
            pub fn describe() -> &'static str {
                #text
            }
        }
    }
}

fn describe(options: &DescribeOptions) -> String {
    let mut text = options
        .title
        .clone()
        .unwrap_or_else(|| options.ident.to_string());
    if options.hidden.is_present() {
        return text;
    }
    if options.version > 0 {
        text.push_str(&format!(" v{}", options.version));
    }
    if !options.tags.is_empty() {
        text.push_str(&format!(" [{}]", options.tags.join(", ")));
    }
    let summary = summary(&options.attrs);
    if !summary.is_empty() {
        text.push_str(": ");
        text.push_str(&summary);
    }
    let fields: Vec<String> = options
        .data
        .as_ref()
        .take_struct()
        .map(|fields| {
            fields
                .iter()
                .enumerate()
                .map(|(index, field)| match &field.ident {
                    Some(ident) => ident.to_string(),
                    None => index.to_string(),
                })
                .collect()
        })
        .unwrap_or_default();
    if fields.is_empty() {
        text.push_str(" No fields.");
    } else {
        text.push_str(&format!(" Fields: {}.", fields.join(", ")));
    }
    text
}

/// The doc comments joined into one line.
fn summary(attrs: &[syn::Attribute]) -> String {
    let mut lines = Vec::new();
    for attr in attrs {
        if let syn::Meta::NameValue(syn::MetaNameValue {
            value:
                syn::Expr::Lit(syn::ExprLit {
                    lit: syn::Lit::Str(text),
                    ..
                }),
            ..
        }) = &attr.meta
        {
            let line = text.value();
            let line = line.trim();
            if !line.is_empty() {
                lines.push(line.to_owned());
            }
        }
    }
    lines.join(" ")
}
