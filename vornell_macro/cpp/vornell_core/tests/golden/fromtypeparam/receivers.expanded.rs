#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromTypeParam for Param {
    fn from_type_param(__type_param: &::vornell::export::syn::TypeParam) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = vec![];
        let mut attrs: ::vornell::export::Option < _ > = None;
        use ::vornell::ToTokens;
        for __attr in &__type_param.attrs {
            match ::vornell::export::ToString::to_string(&__attr.path().clone().into_token_stream()).as_str() {
                _ => __fwd_attrs.push(__attr.clone())
            }
        }
        attrs = ::vornell::export::Some(__fwd_attrs);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: __type_param.ident.clone(),
            bounds: __type_param.bounds.clone().into_iter().collect::< Vec < _ >> (),
            default: __type_param.default.clone(),
            attrs: attrs.expect("Errors were already checked"),
        })
    }
}
