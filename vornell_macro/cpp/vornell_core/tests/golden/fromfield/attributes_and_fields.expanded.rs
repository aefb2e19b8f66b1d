#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromField for Opts {
    fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
        let mut __slot_tags: Vec < String >= ::vornell::export::Default::default();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in &__field.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my_attr" | "other::attr" => {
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
                                                    "label" => {
                                                        if !__slot_name.0 {
                                                            __slot_name = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("label"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("label").with_span(&__inner));
                                                        }
                                                    }
                                                    "tags" => {
                                                        let __len = __slot_tags.len();
                                                        if let ::vornell::export::Some(__val) = __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at(&::vornell::export::format!("{}[{}]", "tags", __len)))) {
                                                            __slot_tags.push(__val)
                                                        }
                                                    }
                                                    __other => {
                                                        __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["label", "tags"]).with_span(__inner));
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
                _ => __fwd_attrs.push(::core::clone::Clone::clone(__attr))
            }
        }
        __slot_attrs = ::vornell::export::Some(__fwd_attrs);
        if !__slot_name.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_name.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("label"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__field.ident),
            attrs: __slot_attrs.expect("Errors were already checked"),
            name: __slot_name.1.expect("Uninitialized fields without defaults were already checked"),
            tags: __slot_tags
        })
    }
}
