#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut renamed: (bool, ::vornell::export::Option < String >) = (false, None);
        let mut defaulted: (bool, ::vornell::export::Option < u8 >) = (false, None);
        let mut made: (bool, ::vornell::export::Option < u8 >) = (false, None);
        let mut thing: (bool, ::vornell::export::Option < Thing >) = (false, None);
        let mut skipped: (bool, ::vornell::export::Option < Cache >) = (false, None);
        let mut many: Vec < String >= ::vornell::export::Default::default();
        let mut many_defaulted: Vec < String >= ::vornell::export::Default::default();
        let mut mapped: (bool, ::vornell::export::Option < String >) = (false, None);
        use ::vornell::ToTokens;
        for __attr in &__di.attrs {
            match ::vornell::export::ToString::to_string(&__attr.path().clone().into_token_stream()).as_str() {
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
                                                        if !renamed.0 {
                                                            renamed = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("other"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("other").with_span(&__inner));
                                                        }
                                                    }
                                                    "defaulted" => {
                                                        if !defaulted.0 {
                                                            defaulted = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("defaulted"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("defaulted").with_span(&__inner));
                                                        }
                                                    }
                                                    "made" => {
                                                        if !made.0 {
                                                            made = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("made"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("made").with_span(&__inner));
                                                        }
                                                    }
                                                    "thing" => {
                                                        if !thing.0 {
                                                            thing = (true, __errors.handle(parse_thing(__inner).map_err(| e | e.with_span(&__inner).at("thing"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("thing").with_span(&__inner));
                                                        }
                                                    }
                                                    "many" => {
                                                        let __len = many.len();
                                                        if let ::vornell::export::Some(__val) = __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at(&format!("{}[{}]", "many", __len)))) {
                                                            many.push(__val)
                                                        }
                                                    }
                                                    "many_defaulted" => {
                                                        let __len = many_defaulted.len();
                                                        if let ::vornell::export::Some(__val) = __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at(&format!("{}[{}]", "many_defaulted", __len)))) {
                                                            many_defaulted.push(__val)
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
                                    __errors.push(__err.into());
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
        if !renamed.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    renamed.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("other"))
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
        ::vornell::export::Ok(Opts {
            renamed: renamed.1.expect("Uninitialized fields without defaults were already checked"),
            defaulted: if let Some(__val) = defaulted.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            made: if let Some(__val) = made.1 {
                __val
            } else {
                make::count()
            },
            thing: thing.1.expect("Uninitialized fields without defaults were already checked"),
            skipped: if let Some(__val) = skipped.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            many: many,
            many_defaulted: if !many_defaulted.is_empty() {
                many_defaulted
            } else {
                ::vornell::export::Default::default()
            },
            mapped: mapped.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
