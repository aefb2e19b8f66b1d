#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromTypeParam for Param {
    fn from_type_param(__type_param: &::vornell::export::syn::TypeParam) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_level: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        for __attr in &__type_param.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "param" => {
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
        let __default: Self = ::vornell::export::From::from(::core::clone::Clone::clone(&__type_param.ident));
        ::vornell::export::Ok(Self {
            default: ::core::clone::Clone::clone(&__type_param.default),
            level: if let ::vornell::export::Some(__val) = __slot_level.1 {
                __val
            } else {
                __default.level
            }
        })
    }
}
