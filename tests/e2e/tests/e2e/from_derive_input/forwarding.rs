//! Forwarding: the attributes that the `attrs` receiver gets, and its `with` conversion.

use vornell::{Error, FromDeriveInput};
use vornell_e2e::{at, failure, input, paths};

/// A named attribute that the filter names too is read, never forwarded.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), forward_attrs(sample, doc, allow))]
struct Chosen {
    attrs: Vec<syn::Attribute>,
    #[vornell(default)]
    level: u8,
}

#[test]
fn only_the_listed_attributes_are_forwarded_in_input_order() {
    let options = Chosen::from_derive_input(&input(
        "#[doc = \"a\"] #[sample(level = 2)] #[inline] #[allow(x)] #[doc = \"b\"] struct S;",
    ))
    .unwrap();
    assert_eq!(paths(&options.attrs), ["doc", "allow", "doc"]);
    assert_eq!(options.level, 2);
}

/// The bare word forwards every attribute.
#[derive(Debug, FromDeriveInput)]
#[vornell(forward_attrs)]
struct All {
    attrs: Vec<syn::Attribute>,
}

/// An empty filter forwards nothing.
#[derive(Debug, FromDeriveInput)]
#[vornell(forward_attrs())]
struct Nothing {
    attrs: Vec<syn::Attribute>,
}

#[test]
fn the_bare_word_forwards_all_and_an_empty_list_none() {
    let di = input("/// Docs.\n#[sample(x)]\n#[derive(Clone)]\n#[repr(C)]\nstruct S;");
    let all = All::from_derive_input(&di).unwrap();
    assert_eq!(paths(&all.attrs), ["doc", "sample", "derive", "repr"]);
    assert_eq!(all.attrs, di.attrs);
    assert!(Nothing::from_derive_input(&di).unwrap().attrs.is_empty());
}

/// The text of each doc comment; any other attribute is an error at it.
fn doc_lines(attrs: Vec<syn::Attribute>) -> vornell::Result<Vec<String>> {
    let mut errors = Error::accumulator();
    let mut lines = Vec::new();
    for attr in &attrs {
        match &attr.meta {
            syn::Meta::NameValue(syn::MetaNameValue {
                value:
                    syn::Expr::Lit(syn::ExprLit {
                        lit: syn::Lit::Str(text),
                        ..
                    }),
                ..
            }) if attr.path().is_ident("doc") => lines.push(text.value()),
            _ => errors.push(Error::custom("only doc comments are documentation").with_span(attr)),
        }
    }
    errors.finish_with(lines)
}

/// The forwarded attributes converted by a function of the macro's own.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), forward_attrs(doc, deprecated))]
struct Documented {
    ident: syn::Ident,
    #[vornell(with = "doc_lines")]
    attrs: Vec<String>,
    #[vornell(default)]
    level: u8,
}

/// The bare word hands every attribute to the conversion, named by a plain path.
#[derive(Debug, FromDeriveInput)]
#[vornell(forward_attrs)]
struct AllDocumented {
    #[vornell(with = doc_lines)]
    attrs: Vec<String>,
}

#[test]
fn with_converts_the_forwarded_attributes() {
    let options = Documented::from_derive_input(&input(
        "/// One.\n#[sample(level = 1)]\n/// Two.\nstruct S;",
    ))
    .unwrap();
    assert_eq!(options.ident, "S");
    assert_eq!(options.attrs, [" One.", " Two."]);
    assert_eq!(options.level, 1);
    let all = AllDocumented::from_derive_input(&input("/// One.\n/// Two.\nstruct S;")).unwrap();
    assert_eq!(all.attrs, [" One.", " Two."]);
    let errors = failure(AllDocumented::from_derive_input(&input(
        "/// One.\n#[x] struct S;",
    )));
    assert_eq!(errors, [at("only doc comments are documentation", "2:1-2:5")]);
}

#[test]
fn the_error_of_with_comes_after_the_errors_of_the_items() {
    let errors = failure(Documented::from_derive_input(&input(
        "#[sample(levle = 1)] #[deprecated] struct S;",
    )));
    assert_eq!(
        errors,
        [
            at("Unknown field: `levle`. Did you mean `level`?", "1:10-1:19"),
            at("only doc comments are documentation", "1:22-1:35"),
        ]
    );
}
