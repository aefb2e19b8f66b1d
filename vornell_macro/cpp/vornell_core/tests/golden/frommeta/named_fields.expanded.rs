#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Opts {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut max_depth: (bool, ::vornell::export::Option < u8 >) = (false, None);
        let mut label: (bool, ::vornell::export::Option < String >) = (false, None);
        let mut verbose: (bool, ::vornell::export::Option < bool >) = (false, None);
        let mut limit: (bool, ::vornell::export::Option < u32 >) = (false, None);
        let mut thing: (bool, ::vornell::export::Option < Thing >) = (false, None);
        let mut cache: (bool, ::vornell::export::Option < Cache >) = (false, None);
        let mut include: Vec < String >= ::vornell::export::Default::default();
        let mut mapped: (bool, ::vornell::export::Option < String >) = (false, None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            match * __item {
                ::vornell::export::NestedMeta::Meta(ref __inner) => {
                    let __name = ::vornell::util::path_to_string(__inner.path());
                    match __name.as_str() {
                        "max-depth" => {
                            if !max_depth.0 {
                                max_depth = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("max-depth"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("max-depth").with_span(&__inner));
                            }
                        }
                        "name" => {
                            if !label.0 {
                                label = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("name"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("name").with_span(&__inner));
                            }
                        }
                        "verbose" => {
                            if !verbose.0 {
                                verbose = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("verbose"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("verbose").with_span(&__inner));
                            }
                        }
                        "limit" => {
                            if !limit.0 {
                                limit = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("limit"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("limit").with_span(&__inner));
                            }
                        }
                        "thing" => {
                            if !thing.0 {
                                thing = (true, __errors.handle(parse_thing(__inner).map_err(| e | e.with_span(&__inner).at("thing"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("thing").with_span(&__inner));
                            }
                        }
                        "include" => {
                            let __len = include.len();
                            if let ::vornell::export::Some(__val) = __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at(&format!("{}[{}]", "include", __len)))) {
                                include.push(__val)
                            }
                        }
                        "mapped" => {
                            if !mapped.0 {
                                mapped = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map(Into::into).map_err(| e | e.with_span(&__inner).at("mapped"))));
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
        if !max_depth.0 {
            match < u8 as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    max_depth.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("max-depth"))
                }
            }
        }
        if !label.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    label.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("name"))
                }
            }
        }
        if !thing.0 {
            match < Thing as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    thing.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("thing"))
                }
            }
        }
        if !mapped.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    mapped.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("mapped"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            max_depth: max_depth.1.expect("Uninitialized fields without defaults were already checked"),
            label: label.1.expect("Uninitialized fields without defaults were already checked"),
            verbose: if let Some(__val) = verbose.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            limit: if let Some(__val) = limit.1 {
                __val
            } else {
                make::limit()
            },
            thing: thing.1.expect("Uninitialized fields without defaults were already checked"),
            cache: if let Some(__val) = cache.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            include: include,
            mapped: mapped.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
