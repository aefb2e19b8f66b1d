//! `#[derive(Greet)]` as in tests/package_user, its options read by deluxe.

use proc_macro::TokenStream;
use quote::quote;

/// `repeat(times = N, separator = "...")`.
#[derive(Debug, Default, deluxe::ParseMetaItem)]
struct Repeat {
    #[deluxe(default)]
    times: Option<u32>,
    #[deluxe(default)]
    separator: Option<String>,
}

/// The options of one `#[derive(Greet)]`.
#[derive(Debug, deluxe::ParseAttributes)]
#[deluxe(attributes(greet))]
struct GreetOptions {
    #[deluxe(default)]
    name: Option<String>,
    #[deluxe(default)]
    loud: deluxe::Flag,
    #[deluxe(default)]
    repeat: Repeat,
}

#[proc_macro_derive(Greet, attributes(greet))]
pub fn derive_greet(input: TokenStream) -> TokenStream {
    let input = syn::parse_macro_input!(input as syn::DeriveInput);
    if !matches!(input.data, syn::Data::Struct(_)) {
        return syn::Error::new_spanned(&input.ident, "Unsupported shape `enum`")
            .into_compile_error()
            .into();
    }
    match deluxe::parse_attributes::<_, GreetOptions>(&input) {
        Ok(options) => expand(&input.ident, &options).into(),
        Err(error) => error.into_compile_error().into(),
    }
}

fn expand(ident: &syn::Ident, options: &GreetOptions) -> proc_macro2::TokenStream {
    let name = options.name.clone().unwrap_or_else(|| ident.to_string());
    let mut one = format!("Hello, {name}!");
    if options.loud.is_set() {
        one = one.to_uppercase();
    }
    let times = options.repeat.times.unwrap_or(1) as usize;
    let separator = options.repeat.separator.as_deref().unwrap_or("");
    let text = vec![one; times].join(separator);
    quote! {
        impl #ident {
            pub fn greet() -> &'static str {
                #text
            }
        }
    }
}
