#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Wrapper {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        ::vornell::export::Ok(Wrapper(::vornell::FromDeriveInput::from_derive_input(__di)?)).map(f)
    }
}
