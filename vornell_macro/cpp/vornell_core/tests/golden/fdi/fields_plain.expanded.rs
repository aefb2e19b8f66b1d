#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __slot_enabled: ::vornell::__private::Slot < bool > = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my_attr" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "name" => ::vornell::__private::field(&mut __slot_name, __inner, "name", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "enabled" => ::vornell::__private::field(&mut __slot_enabled, __inner, "enabled", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["name", "enabled"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        ::vornell::__private::missing(&mut __slot_name, "name", &mut __errors);
        ::vornell::__private::missing(&mut __slot_enabled, "enabled", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            name: ::vornell::__private::take(__slot_name),
            enabled: ::vornell::__private::take(__slot_enabled)
        })
    }
}
