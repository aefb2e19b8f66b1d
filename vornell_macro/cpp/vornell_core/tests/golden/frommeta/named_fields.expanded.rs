#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Opts {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_max_depth: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        let mut __slot_label: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
        let mut __slot_verbose: (::core::primitive::bool, ::vornell::export::Option < bool >) = (false, ::vornell::export::None);
        let mut __slot_limit: (::core::primitive::bool, ::vornell::export::Option < u32 >) = (false, ::vornell::export::None);
        let mut __slot_thing: (::core::primitive::bool, ::vornell::export::Option < Thing >) = (false, ::vornell::export::None);
        let mut __slot_cache: (::core::primitive::bool, ::vornell::export::Option < Cache >) = (false, ::vornell::export::None);
        let mut __slot_include: Vec < String >= ::vornell::export::Default::default();
        let mut __slot_mapped: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            match * __item {
                ::vornell::export::NestedMeta::Meta(ref __inner) => {
                    let __name = ::vornell::util::path_to_string(__inner.path());
                    match __name.as_str() {
                        "max-depth" => {
                            if !__slot_max_depth.0 {
                                __slot_max_depth = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("max-depth"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("max-depth").with_span(&__inner));
                            }
                        }
                        "name" => {
                            if !__slot_label.0 {
                                __slot_label = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("name"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("name").with_span(&__inner));
                            }
                        }
                        "verbose" => {
                            if !__slot_verbose.0 {
                                __slot_verbose = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("verbose"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("verbose").with_span(&__inner));
                            }
                        }
                        "limit" => {
                            if !__slot_limit.0 {
                                __slot_limit = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("limit"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("limit").with_span(&__inner));
                            }
                        }
                        "thing" => {
                            if !__slot_thing.0 {
                                __slot_thing = (true, __errors.handle(parse_thing(__inner).map_err(| e | e.with_span(&__inner).at("thing"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("thing").with_span(&__inner));
                            }
                        }
                        "include" => {
                            let __len = __slot_include.len();
                            if let ::vornell::export::Some(__val) = __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at(&::vornell::export::format!("{}[{}]", "include", __len)))) {
                                __slot_include.push(__val)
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
                            __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["max-depth", "name", "verbose", "limit", "thing", "include", "mapped"]).with_span(__inner));
                        }
                    }
                }
                ::vornell::export::NestedMeta::Lit(ref __inner) => {
                    __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                }
            }
        }
        if !__slot_max_depth.0 {
            match < u8 as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_max_depth.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("max-depth"))
                }
            }
        }
        if !__slot_label.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_label.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("name"))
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
        ::vornell::export::Ok(Self {
            max_depth: __slot_max_depth.1.expect("Uninitialized fields without defaults were already checked"),
            label: __slot_label.1.expect("Uninitialized fields without defaults were already checked"),
            verbose: if let ::vornell::export::Some(__val) = __slot_verbose.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            limit: if let ::vornell::export::Some(__val) = __slot_limit.1 {
                __val
            } else {
                make::limit()
            },
            thing: __slot_thing.1.expect("Uninitialized fields without defaults were already checked"),
            cache: if let ::vornell::export::Some(__val) = __slot_cache.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            include: __slot_include,
            mapped: __slot_mapped.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
