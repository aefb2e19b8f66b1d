#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        #[allow(unused_variables)] fn __validate_body(__body: &::vornell::export::syn::Data) -> ::vornell::Result < () > {
            ::vornell::__private::validate_body(__body, ::vornell::util::ShapeSet::new(::vornell::export::vec![]), ::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Newtype, ::vornell::util::Shape::Unit]))
        }
        __errors.handle(__validate_body(&__di.data));
        __errors.finish()?;
        ::vornell::export::Ok(Opts {})
    }
}
