#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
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
                                                    "name" => {
                                                        if !__slot_name.0 {
                                                            __slot_name = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("name"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("name").with_span(&__inner));
                                                        }
                                                    }
                                                    __other => {
                                                        __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["name"]).with_span(__inner));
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
        #[allow(unused_variables)] fn __validate_body(__body: &::vornell::export::syn::Data) -> ::vornell::Result < () > {
            {
                let struct_check = ::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Named, ::vornell::util::Shape::Tuple]);
                let enum_check = ::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Named, ::vornell::util::Shape::Tuple, ::vornell::util::Shape::Newtype, ::vornell::util::Shape::Unit]);
                match * __body {
                    ::vornell::export::syn::Data::Enum(ref data) => {
                        if enum_check.is_empty() {
                            return ::vornell::export::Err(::vornell::Error::unsupported_shape_with_expected("enum", &::vornell::export::format!("struct with {}", struct_check)));
                        }
                        let mut variant_errors = ::vornell::Error::accumulator();
                        for variant in &data.variants {
                            variant_errors.handle(enum_check.check(variant));
                        }
                        variant_errors.finish()
                    }
                    ::vornell::export::syn::Data::Struct(ref struct_data) => {
                        if struct_check.is_empty() {
                            return ::vornell::export::Err(::vornell::Error::unsupported_shape_with_expected("struct", &::vornell::export::format!("enum with {}", enum_check)));
                        }
                        struct_check.check(struct_data)
                    }
                    ::vornell::export::syn::Data::Union(_) => ::vornell::export::Err(::vornell::Error::unsupported_shape("union")),
                }
            }
        }
        __errors.handle(__validate_body(&__di.data));
        if !__slot_name.0 {
            match < String as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_name.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("name"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            name: __slot_name.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
