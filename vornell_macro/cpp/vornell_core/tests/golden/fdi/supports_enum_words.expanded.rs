#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        #[allow(unused_variables)] fn __validate_body(__body: &::vornell::export::syn::Data) -> ::vornell::Result < () > {
            {
                let struct_check = ::vornell::util::ShapeSet::new(::vornell::export::vec![]);
                let enum_check = ::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Newtype, ::vornell::util::Shape::Unit]);
                match * __body {
                    ::vornell::export::syn::Data::Enum(ref data) => {
                        if enum_check.is_empty() {
                            return ::vornell::export::Err(::vornell::Error::unsupported_shape_with_expected("enum", &::vornell::export::format!("struct with {}", struct_check)));
                        }
                        let mut variant_errors = ::vornell::Error::accumulator();
                        for variant in &data.variants {
                            variant_errors.handle(enum_check.check(variant));
                        }
                        variant_errors.finish()
                    }
                    ::vornell::export::syn::Data::Struct(ref struct_data) => {
                        if struct_check.is_empty() {
                            return ::vornell::export::Err(::vornell::Error::unsupported_shape_with_expected("struct", &::vornell::export::format!("enum with {}", enum_check)));
                        }
                        struct_check.check(struct_data)
                    }
                    ::vornell::export::syn::Data::Union(_) => ::vornell::export::Err(::vornell::Error::unsupported_shape("union")),
                }
            }
        }
        __errors.handle(__validate_body(&__di.data));
        __errors.finish()?;
        ::vornell::export::Ok(Opts {})
    }
}
