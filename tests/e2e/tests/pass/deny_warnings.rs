// The generated implementations compile without a warning, whatever they use, in a crate that
// denies every warning.
#![deny(warnings)]

use std::marker::PhantomData;

use vornell::ast::Data;
use vornell::util::Flag;
use vornell::FromDeriveInput;

/// Every receiver and most options at once.
#[derive(Debug, FromDeriveInput)]
#[vornell(
    attributes(sample),
    forward_attrs(doc),
    supports(struct_named, enum_unit),
    and_then = "Full::check"
)]
pub struct Full<T> {
    pub ident: syn::Ident,
    pub vis: syn::Visibility,
    pub generics: syn::Generics,
    pub data: Data<syn::Variant, syn::Field>,
    #[vornell(with = "keep")]
    pub attrs: Vec<syn::Attribute>,
    pub name: String,
    #[vornell(default, rename = "limit")]
    pub max: Option<T>,
    #[vornell(multiple)]
    pub tag: Vec<String>,
    pub quiet: Flag,
    #[vornell(skip)]
    pub marker: PhantomData<T>,
}

impl<T> Full<T> {
    fn check(self) -> vornell::Result<Self> {
        Ok(self)
    }
}

fn keep(attrs: Vec<syn::Attribute>) -> vornell::Result<Vec<syn::Attribute>> {
    Ok(attrs)
}

/// A container default, from the identifier; a trailing comma and an empty helper attribute
/// change nothing.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), from_ident,)]
#[vornell()]
pub struct Named {
    pub ident: syn::Ident,
    pub label: String,
}

impl From<syn::Ident> for Named {
    fn from(ident: syn::Ident) -> Self {
        Named {
            label: ident.to_string(),
            ident,
        }
    }
}

/// No fields and no options.
#[derive(Debug, FromDeriveInput)]
pub struct Empty {}

/// A newtype that delegates.
#[derive(Debug, FromDeriveInput)]
pub struct Wrapper(Named);

fn main() {
    let di: syn::DeriveInput =
        syn::parse_str("/// Docs.\n#[sample(name = \"n\", limit = 3, tag = \"a\", quiet)] struct S { a: u8 }")
            .unwrap();
    let full = Full::<u8>::from_derive_input(&di).unwrap();
    assert_eq!((full.name.as_str(), full.max, full.tag.len()), ("n", Some(3), 1));
    assert!(full.quiet.is_present());
    // Every field is read, so that no warning comes from the fixture's own code.
    let _ = (&full.ident, &full.vis, &full.generics, &full.data, &full.attrs, &full.marker);
    let plain: syn::DeriveInput = syn::parse_str("enum E {}").unwrap();
    let named = Named::from_derive_input(&plain).unwrap();
    assert_eq!((named.ident.to_string(), named.label.as_str()), ("E".to_owned(), "E"));
    assert!(Empty::from_derive_input(&di).is_ok());
    assert_eq!(Wrapper::from_derive_input(&plain).unwrap().0.label, "E");
}
