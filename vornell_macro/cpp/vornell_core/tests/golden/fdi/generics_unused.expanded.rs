#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < T, U > ::vornell::FromDeriveInput for Opts < T, U > {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            ident: ::core::clone::Clone::clone(&__di.ident),
        })
    }
}
