#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        ::vornell::__private::missing(&mut __slot_name, "name", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            name: ::vornell::__private::take(__slot_name)
        })
    }
}
