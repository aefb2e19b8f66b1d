#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __slot_count: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __slot_cache: ::vornell::__private::Slot < Cache > = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "foo" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "name" => ::vornell::__private::field(&mut __slot_name, __inner, "name", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "count" => ::vornell::__private::field(&mut __slot_count, __inner, "count", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["name", "count"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        __errors.finish()?;
        let __default: Self = ::vornell::export::Default::default();
        ::vornell::export::Ok(Opts {
            name: if let ::vornell::export::Some(__val) = __slot_name.1 {
                __val
            } else {
                __default.name
            },
            count: if let ::vornell::export::Some(__val) = __slot_count.1 {
                __val
            } else {
                other()
            },
            cache: if let ::vornell::export::Some(__val) = __slot_cache.1 {
                __val
            } else {
                __default.cache
            }
        })
    }
}
