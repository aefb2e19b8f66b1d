#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_cache: ::vornell::__private::Slot < Cache > = (false, ::vornell::export::None);
        let mut __slot_read: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "foo" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "read" => ::vornell::__private::field(&mut __slot_read, __inner, "read", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["read"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        ::vornell::__private::missing(&mut __slot_read, "read", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            cache: ::vornell::__private::or_default(__slot_cache.1),
            read: ::vornell::__private::take(__slot_read)
        })
    }
}
