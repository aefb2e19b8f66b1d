#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromAttributes for Opts {
    fn from_attributes(__di: &[::vornell::export::syn::Attribute]) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_level: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        for __attr in __di {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "opts" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "level" => ::vornell::__private::field(&mut __slot_level, __inner, "level", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["level"], __inner, &mut __errors);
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
            level: if let ::vornell::export::Some(__val) = __slot_level.1 {
                __val
            } else {
                __default.level
            }
        }).and_then(Opts::validate)
    }
}
