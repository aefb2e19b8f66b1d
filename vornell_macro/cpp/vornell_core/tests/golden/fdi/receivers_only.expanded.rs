#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            ident: ::core::clone::Clone::clone(&__di.ident),
            generics: ::vornell::FromGenerics::from_generics(&__di.generics)?,
            vis: ::core::clone::Clone::clone(&__di.vis),
            data: ::vornell::ast::Data::try_from(&__di.data)?,
        })
    }
}
