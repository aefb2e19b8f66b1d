#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
        if !__slot_name.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_name.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("name"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            name: __slot_name.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
