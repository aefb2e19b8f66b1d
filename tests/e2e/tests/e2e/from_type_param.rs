//! FromTypeParam: an option type reads a type parameter and its attributes.

use vornell::FromTypeParam;

#[derive(FromTypeParam)]
#[vornell(attributes(tp), from_ident)]
struct ParamOpts {
    ident: syn::Ident,
    bounds: Vec<syn::TypeParamBound>,
    default: Option<syn::Type>,
    size: Option<u8>,
}

impl From<syn::Ident> for ParamOpts {
    fn from(ident: syn::Ident) -> Self {
        ParamOpts { ident, bounds: vec![], default: None, size: Some(9) }
    }
}

fn type_param(text: &str) -> syn::TypeParam {
    let generics: syn::Generics = syn::parse_str(text).unwrap();
    match generics.params.into_iter().next().unwrap() {
        syn::GenericParam::Type(param) => param,
        _ => panic!("not a type parameter: {text}"),
    }
}

#[test]
fn from_type_param_reads_the_parameter() {
    let read = ParamOpts::from_type_param(&type_param("<#[tp(size = 2)] T: Clone + Copy = u8>")).unwrap();
    assert_eq!(read.ident.to_string(), "T");
    assert_eq!(read.bounds.len(), 2);
    assert!(read.default.is_some());
    assert_eq!(read.size, Some(2));
    // Without the attribute the default made from the identifier fills the field.
    assert_eq!(ParamOpts::from_type_param(&type_param("<U>")).unwrap().size, Some(9));
}
