//! `#[derive(Greet)]`: gives a struct an associated function `greet()` that returns a greeting
//! as its `#[greet(...)]` attribute says.
//!
//! ```ignore
//! #[derive(Greet)]
//! #[greet(name = "Ada", loud, repeat(times = 2, separator = " "))]
//! struct Hello;
//!
//! assert_eq!(Hello::greet(), "HELLO, ADA! HELLO, ADA!");
//! ```

use proc_macro::TokenStream;
use quote::quote;
use vornell::util::Flag;
use vornell::{FromDeriveInput, FromMeta};

/// `repeat(times = N, separator = "...")`.
#[derive(Debug, Default, FromMeta)]
struct Repeat {
    #[vornell(default)]
    times: Option<u32>,
    #[vornell(default)]
    separator: Option<String>,
}

/// The options of one `#[derive(Greet)]`.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(greet), supports(struct_any))]
struct GreetOptions {
    ident: syn::Ident,
    /// `name = "..."`: who is greeted; the type's own name when absent.
    #[vornell(default)]
    name: Option<String>,
    /// `loud`: in capitals.
    loud: Flag,
    #[vornell(default)]
    repeat: Repeat,
}

#[proc_macro_derive(Greet, attributes(greet))]
pub fn derive_greet(input: TokenStream) -> TokenStream {
    let input = syn::parse_macro_input!(input as syn::DeriveInput);
    match GreetOptions::from_derive_input(&input) {
        Ok(options) => expand(&options).into(),
        Err(error) => error.write_errors().into(),
    }
}

fn expand(options: &GreetOptions) -> proc_macro2::TokenStream {
    let ident = &options.ident;
    let text = greeting(options);
    quote! {
        impl #ident {
            pub fn greet() -> &'static str {
                #text
            }
        }
    }
}

fn greeting(options: &GreetOptions) -> String {
    let name = options.name.clone().unwrap_or_else(|| options.ident.to_string());
    let mut one = format!("Hello, {name}!");
    if options.loud.is_present() {
        one = one.to_uppercase();
    }
    let times = options.repeat.times.unwrap_or(1) as usize;
    let separator = options.repeat.separator.as_deref().unwrap_or("");
    vec![one; times].join(separator)
}

#[cfg(test)]
mod tests {
    use super::*;

    fn errors(input: syn::DeriveInput) -> String {
        match GreetOptions::from_derive_input(&input) {
            Ok(options) => panic!("expected errors, got {options:?}"),
            Err(error) => error.write_errors().to_string(),
        }
    }

    #[test]
    fn every_mistake_is_reported() {
        let text = errors(syn::parse_quote! {
            #[greet(nmae = "Ada", repeat(times = "two"))]
            struct Hello;
        });
        assert!(text.contains("Unknown field: `nmae`. Did you mean `name`?"), "{text}");
        assert!(text.contains("Unexpected type `string`"), "{text}");
    }

    #[test]
    fn an_enum_is_refused() {
        let text = errors(syn::parse_quote! {
            enum Hello { A }
        });
        assert!(text.contains("Unsupported shape `enum`"), "{text}");
    }
}
