#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "foo" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    __other => {
                                        __errors.push(::vornell::Error::unknown_field(__other).with_span(__inner));
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        __slot_attrs = ::vornell::export::Some(__fwd_attrs);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            attrs: __slot_attrs.expect("Errors were already checked"),
        })
    }
}
