#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Mode {
    fn from_list(__outer: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        match __outer.len() {
            0 => ::vornell::export::Err(::vornell::Error::too_few_items(1)),
            1 => {
                if let ::vornell::export::NestedMeta::Meta(ref __nested) = __outer[0] {
                    match ::vornell::util::path_to_string(__nested.path()).as_str() {
                        "fast" => ::vornell::export::Ok(Mode::Fast),
                        "slow" => {
                            ::vornell::export::Ok(Mode::Slow(::vornell::FromMeta::from_meta(__nested).map_err(| e | e.at("slow"))?))
                        }
                        "custom" => {
                            if let ::vornell::export::syn::Meta::List(ref __data) = * __nested {
                                let __items = ::vornell::export::NestedMeta::parse_meta_list(::core::clone::Clone::clone(&__data.tokens))?;
                                let __items = &__items;
                                let mut __errors = ::vornell::Error::accumulator();
                                let mut __slot_level: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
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
                                ::vornell::__private::missing(&mut __slot_level, "level", &mut __errors);
                                __errors.finish().map_err(| e | e.at("custom"))?;
                                ::vornell::export::Ok(Mode::Custom {
                                    level: ::vornell::__private::take(__slot_level)
                                })
                            } else {
                                ::vornell::export::Err(::vornell::Error::unsupported_format("non-list"))
                            }
                        }
                        __other => ::vornell::export::Err(::vornell::Error::unknown_field_with_alts(__other, &["fast", "slow", "custom", "hidden"]).with_span(__nested))
                    }
                } else {
                    ::vornell::export::Err(::vornell::Error::unsupported_format("literal"))
                }
            }
            _ => ::vornell::export::Err(::vornell::Error::too_many_items(1)),
        }
    }
    fn from_string(lit: &::core::primitive::str) -> ::vornell::Result < Self > {
        match lit {
            "fast" => ::vornell::export::Ok(Mode::Fast),
            "slow" => {
                match < u8 as ::vornell::FromMeta >::from_none() {
                    ::vornell::export::Some(__value) => ::vornell::export::Ok(Mode::Slow(__value)),
                    ::vornell::export::None => ::vornell::export::Err(::vornell::Error::unsupported_format("literal")),
                }
            }
            "custom" => ::vornell::export::Err(::vornell::Error::unsupported_format("literal")),
            __other => ::vornell::export::Err(::vornell::Error::unknown_value(__other))
        }
    }
    fn from_word() -> ::vornell::Result < Self > {
        ::vornell::export::Ok(Mode::Fast)
    }
}
