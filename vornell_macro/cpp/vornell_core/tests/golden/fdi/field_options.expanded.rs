#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_renamed: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
        let mut __slot_defaulted: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        let mut __slot_made: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        let mut __slot_thing: (::core::primitive::bool, ::vornell::export::Option < Thing >) = (false, ::vornell::export::None);
        let mut __slot_skipped: (::core::primitive::bool, ::vornell::export::Option < Cache >) = (false, ::vornell::export::None);
        let mut __slot_many: Vec < String >= ::vornell::export::Default::default();
        let mut __slot_many_defaulted: Vec < String >= ::vornell::export::Default::default();
        let mut __slot_mapped: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my_attr" => {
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
                                                    "other" => {
                                                        if !__slot_renamed.0 {
                                                            __slot_renamed = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("other"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("other").with_span(&__inner));
                                                        }
                                                    }
                                                    "defaulted" => {
                                                        if !__slot_defaulted.0 {
                                                            __slot_defaulted = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("defaulted"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("defaulted").with_span(&__inner));
                                                        }
                                                    }
                                                    "made" => {
                                                        if !__slot_made.0 {
                                                            __slot_made = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("made"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("made").with_span(&__inner));
                                                        }
                                                    }
                                                    "thing" => {
                                                        if !__slot_thing.0 {
                                                            __slot_thing = (true, __errors.handle(parse_thing(__inner).map_err(| e | e.with_span(&__inner).at("thing"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("thing").with_span(&__inner));
                                                        }
                                                    }
                                                    "many" => {
                                                        let __len = __slot_many.len();
                                                        if let ::vornell::export::Some(__val) = __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at(&::vornell::export::format!("{}[{}]", "many", __len)))) {
                                                            __slot_many.push(__val)
                                                        }
                                                    }
                                                    "many_defaulted" => {
                                                        let __len = __slot_many_defaulted.len();
                                                        if let ::vornell::export::Some(__val) = __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at(&::vornell::export::format!("{}[{}]", "many_defaulted", __len)))) {
                                                            __slot_many_defaulted.push(__val)
                                                        }
                                                    }
                                                    "mapped" => {
                                                        if !__slot_mapped.0 {
                                                            __slot_mapped = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map(Into::into).map_err(| e | e.with_span(&__inner).at("mapped"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("mapped").with_span(&__inner));
                                                        }
                                                    }
                                                    __other => {
                                                        __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["other", "defaulted", "made", "thing", "many", "many_defaulted", "mapped"]).with_span(__inner));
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
        if !__slot_renamed.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_renamed.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("other"))
                }
            }
        }
        if !__slot_thing.0 {
            match < Thing as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_thing.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("thing"))
                }
            }
        }
        if !__slot_mapped.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_mapped.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("mapped"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            renamed: __slot_renamed.1.expect("Uninitialized fields without defaults were already checked"),
            defaulted: if let ::vornell::export::Some(__val) = __slot_defaulted.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            made: if let ::vornell::export::Some(__val) = __slot_made.1 {
                __val
            } else {
                make::count()
            },
            thing: __slot_thing.1.expect("Uninitialized fields without defaults were already checked"),
            skipped: if let ::vornell::export::Some(__val) = __slot_skipped.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            many: __slot_many,
            many_defaulted: if !__slot_many_defaulted.is_empty() {
                __slot_many_defaulted
            } else {
                ::vornell::export::Default::default()
            },
            mapped: __slot_mapped.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
