#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < T: ::vornell::FromMeta, U > ::vornell::FromAttributes for Opts < T, U > where U: Default {
    fn from_attributes(__di: &[::vornell::export::syn::Attribute]) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_value: ::vornell::__private::Slot < T > = (false, ::vornell::export::None);
        let mut __slot_cache: ::vornell::__private::Slot < U > = (false, ::vornell::export::None);
        for __attr in __di {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "opts" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "value" => ::vornell::__private::field(&mut __slot_value, __inner, "value", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["value"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        ::vornell::__private::missing(&mut __slot_value, "value", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            value: ::vornell::__private::take(__slot_value),
            cache: ::vornell::__private::or_default(__slot_cache.1)
        })
    }
}
