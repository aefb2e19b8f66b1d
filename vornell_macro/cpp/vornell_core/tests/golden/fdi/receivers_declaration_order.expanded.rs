#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_count: (::core::primitive::bool, ::vornell::export::Option < u32 >) = (false, ::vornell::export::None);
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                _ => __fwd_attrs.push(::core::clone::Clone::clone(__attr))
            }
        }
        __slot_attrs = ::vornell::export::Some(__fwd_attrs);
        if !__slot_count.0 {
            match < u32 as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_count.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("count"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            ident: ::core::clone::Clone::clone(&__di.ident),
            generics: ::vornell::FromGenerics::from_generics(&__di.generics)?,
            vis: ::core::clone::Clone::clone(&__di.vis),
            attrs: __slot_attrs.expect("Errors were already checked"),
            data: ::vornell::ast::Data::try_from(&__di.data)?,
            count: __slot_count.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
