#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < L: ::vornell::FromMeta, R: ::vornell::FromMeta, S > ::vornell::FromMeta for Either < L, R, S > {
    fn from_list(__outer: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        match __outer.len() {
            0 => ::vornell::export::Err(::vornell::Error::too_few_items(1)),
            1 => {
                if let ::vornell::export::NestedMeta::Meta(ref __nested) = __outer[0] {
                    match ::vornell::util::path_to_string(__nested.path()).as_str() {
                        "left" => {
                            ::vornell::export::Ok(Either::Left(::vornell::FromMeta::from_meta(__nested).map_err(| e | e.at("left"))?))
                        }
                        "right" => {
                            if let ::vornell::export::syn::Meta::List(ref __data) = * __nested {
                                let __items = ::vornell::export::NestedMeta::parse_meta_list(::core::clone::Clone::clone(&__data.tokens))?;
                                let __items = &__items;
                                let mut __errors = ::vornell::Error::accumulator();
                                let mut __slot_value: (::core::primitive::bool, ::vornell::export::Option < R >) = (false, ::vornell::export::None);
                                for __item in __items {
                                    match * __item {
                                        ::vornell::export::NestedMeta::Meta(ref __inner) => {
                                            let __name = ::vornell::util::path_to_string(__inner.path());
                                            match __name.as_str() {
                                                "value" => {
                                                    if !__slot_value.0 {
                                                        __slot_value = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("value"))));
                                                    } else {
                                                        __errors.push(::vornell::Error::duplicate_field("value").with_span(&__inner));
                                                    }
                                                }
                                                __other => {
                                                    __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["value"]).with_span(__inner));
                                                }
                                            }
                                        }
                                        ::vornell::export::NestedMeta::Lit(ref __inner) => {
                                            __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                                        }
                                    }
                                }
                                if !__slot_value.0 {
                                    match < R as ::vornell::FromMeta >::from_none() {
                                        ::vornell::export::Some(__type_fallback) => {
                                            __slot_value.1 = ::vornell::export::Some(__type_fallback);
                                        }
                                        ::vornell::export::None => {
                                            __errors.push(::vornell::Error::missing_field("value"))
                                        }
                                    }
                                }
                                __errors.finish().map_err(| e | e.at("right"))?;
                                ::vornell::export::Ok(Either::Right {
                                    value: __slot_value.1.expect("Uninitialized fields without defaults were already checked")
                                })
                            } else {
                                ::vornell::export::Err(::vornell::Error::unsupported_format("non-list"))
                            }
                        }
                        __other => ::vornell::export::Err(::vornell::Error::unknown_field_with_alts(__other, &["left", "right", "skipped"]).with_span(__nested))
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
            "left" => {
                match < L as ::vornell::FromMeta >::from_none() {
                    ::vornell::export::Some(__value) => ::vornell::export::Ok(Either::Left(__value)),
                    ::vornell::export::None => ::vornell::export::Err(::vornell::Error::unsupported_format("literal")),
                }
            }
            "right" => ::vornell::export::Err(::vornell::Error::unsupported_format("literal")),
            __other => ::vornell::export::Err(::vornell::Error::unknown_value(__other))
        }
    }
    fn from_word() -> ::vornell::Result < Self > {
        ::vornell::export::Err(::vornell::Error::unsupported_format("word"))
    }
}
