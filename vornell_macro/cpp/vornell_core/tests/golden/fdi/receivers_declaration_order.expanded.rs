#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut count: (bool, ::vornell::export::Option < u32 >) = (false, None);
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = vec![];
        let mut attrs: ::vornell::export::Option < _ > = None;
        use ::vornell::ToTokens;
        for __attr in &__di.attrs {
            match ::vornell::export::ToString::to_string(&__attr.path().clone().into_token_stream()).as_str() {
                _ => __fwd_attrs.push(__attr.clone())
            }
        }
        attrs = ::vornell::export::Some(__fwd_attrs);
        if !count.0 {
            match < u32 as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    count.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("count"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            ident: __di.ident.clone(),
            generics: ::vornell::FromGenerics::from_generics(&__di.generics)?,
            vis: __di.vis.clone(),
            attrs: attrs.expect("Errors were already checked"),
            data: ::vornell::ast::Data::try_from(&__di.data)?,
            count: count.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
