#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_max_depth: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        let mut __slot_min_depth: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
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
                                                    "maxDepth" => {
                                                        if !__slot_max_depth.0 {
                                                            __slot_max_depth = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("maxDepth"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("maxDepth").with_span(&__inner));
                                                        }
                                                    }
                                                    "x" => {
                                                        if !__slot_min_depth.0 {
                                                            __slot_min_depth = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("x"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("x").with_span(&__inner));
                                                        }
                                                    }
                                                    __other => {
                                                        __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["maxDepth", "x"]).with_span(__inner));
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
        if !__slot_max_depth.0 {
            match < u8 as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_max_depth.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("maxDepth"))
                }
            }
        }
        if !__slot_min_depth.0 {
            match < u8 as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_min_depth.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("x"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            max_depth: __slot_max_depth.1.expect("Uninitialized fields without defaults were already checked"),
            min_depth: __slot_min_depth.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
