#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < 'a, T: Clone + ::vornell::FromMeta, U, V, W, const N: usize > ::vornell::FromDeriveInput for Opts < 'a, T, U, V, W, N > where U: Copy, {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_value: (::core::primitive::bool, ::vornell::export::Option < T >) = (false, ::vornell::export::None);
        let mut __slot_skipped: (::core::primitive::bool, ::vornell::export::Option < V >) = (false, ::vornell::export::None);
        let mut __slot_text: (::core::primitive::bool, ::vornell::export::Option < &'a str >) = (false, ::vornell::export::None);
        let mut __slot_list: (::core::primitive::bool, ::vornell::export::Option < [u8; N] >) = (false, ::vornell::export::None);
        let mut __slot_other: (::core::primitive::bool, ::vornell::export::Option < Option < Vec < T >>>) = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "foo" => {
                    match ::vornell::util::parse_attribute_to_meta_list(__attr) {
                        ::vornell::export::Ok(__data) => {
                            match ::vornell::export::NestedMeta::parse_meta_list(__data.tokens) {
                                ::vornell::export::Ok(ref __items) => {
                                    if __items.is_empty() {
                                        continue;
                                    }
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
                                                    "text" => {
                                                        if !__slot_text.0 {
                                                            __slot_text = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("text"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("text").with_span(&__inner));
                                                        }
                                                    }
                                                    "list" => {
                                                        if !__slot_list.0 {
                                                            __slot_list = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("list"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("list").with_span(&__inner));
                                                        }
                                                    }
                                                    "other" => {
                                                        if !__slot_other.0 {
                                                            __slot_other = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("other"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("other").with_span(&__inner));
                                                        }
                                                    }
                                                    __other => {
                                                        __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["value", "text", "list", "other"]).with_span(__inner));
                                                    }
                                                }
                                            }
                                            ::vornell::export::NestedMeta::Lit(ref __inner) => {
                                                __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                                            }
                                        }
                                    }
                                }
                                ::vornell::export::Err(__err) => {
                                    __errors.push(::vornell::export::From::from(__err));
                                }
                            }
                        }
                        ::vornell::export::Err(__err) => {
                            __errors.push(__err);
                        }
                    }
                }
                _ => continue
            }
        }
        if !__slot_value.0 {
            match < T as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_value.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("value"))
                }
            }
        }
        if !__slot_text.0 {
            match < &'a str as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_text.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("text"))
                }
            }
        }
        if !__slot_list.0 {
            match < [u8; N] as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_list.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("list"))
                }
            }
        }
        if !__slot_other.0 {
            match < Option < Vec < T >> as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_other.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("other"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            generics: ::vornell::FromGenerics::from_generics(&__di.generics)?,
            value: __slot_value.1.expect("Uninitialized fields without defaults were already checked"),
            skipped: if let ::vornell::export::Some(__val) = __slot_skipped.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            text: __slot_text.1.expect("Uninitialized fields without defaults were already checked"),
            list: __slot_list.1.expect("Uninitialized fields without defaults were already checked"),
            other: __slot_other.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
