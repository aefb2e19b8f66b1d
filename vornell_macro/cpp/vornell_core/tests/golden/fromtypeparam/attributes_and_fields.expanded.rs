#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromTypeParam for Param {
    fn from_type_param(__type_param: &::vornell::export::syn::TypeParam) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_max_size: (::core::primitive::bool, ::vornell::export::Option < Option < u32 >>) = (false, ::vornell::export::None);
        let mut __slot_rest: (::core::primitive::bool, ::vornell::export::Option < Extra >) = (false, ::vornell::export::None);
        let mut __flatten: ::vornell::export::Vec <::vornell::ast::NestedMeta > = ::vornell::export::Vec::new();
        for __attr in &__type_param.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "param" => {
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
                                                    "maxSize" => {
                                                        if !__slot_max_size.0 {
                                                            __slot_max_size = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("maxSize"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("maxSize").with_span(&__inner));
                                                        }
                                                    }
                                                    __other => {
                                                        __flatten.push(::vornell::ast::NestedMeta::Meta(::core::clone::Clone::clone(__inner)));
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
        __slot_rest = (true, __errors.handle(::vornell::FromMeta::from_list(&__flatten).map_err(| e | e.add_sibling_alts_for_unknown_field(&["maxSize"]))));
        if !__slot_max_size.0 {
            match < Option < u32 > as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_max_size.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("maxSize"))
                }
            }
        }
        if !__slot_rest.0 {
            match < Extra as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_rest.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("rest"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__type_param.ident),
            max_size: __slot_max_size.1.expect("Uninitialized fields without defaults were already checked"),
            rest: __slot_rest.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
