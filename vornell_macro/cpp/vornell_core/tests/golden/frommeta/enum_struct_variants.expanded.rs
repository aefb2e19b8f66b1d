#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Shape {
    fn from_list(__outer: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        match __outer.len() {
            0 => ::vornell::export::Err(::vornell::Error::too_few_items(1)),
            1 => {
                if let ::vornell::export::NestedMeta::Meta(ref __nested) = __outer[0] {
                    match ::vornell::util::path_to_string(__nested.path()).as_str() {
                        "circle" => {
                            if let ::vornell::export::syn::Meta::List(ref __data) = * __nested {
                                let __items = ::vornell::export::NestedMeta::parse_meta_list(::core::clone::Clone::clone(&__data.tokens))?;
                                let __items = &__items;
                                let mut __errors = ::vornell::Error::accumulator();
                                let mut __slot_radius: (::core::primitive::bool, ::vornell::export::Option < f64 >) = (false, ::vornell::export::None);
                                let mut __slot_filled: (::core::primitive::bool, ::vornell::export::Option < bool >) = (false, ::vornell::export::None);
                                for __item in __items {
                                    match * __item {
                                        ::vornell::export::NestedMeta::Meta(ref __inner) => {
                                            let __name = ::vornell::util::path_to_string(__inner.path());
                                            match __name.as_str() {
                                                "radius" => {
                                                    if !__slot_radius.0 {
                                                        __slot_radius = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("radius"))));
                                                    } else {
                                                        __errors.push(::vornell::Error::duplicate_field("radius").with_span(&__inner));
                                                    }
                                                }
                                                "filled" => {
                                                    if !__slot_filled.0 {
                                                        __slot_filled = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("filled"))));
                                                    } else {
                                                        __errors.push(::vornell::Error::duplicate_field("filled").with_span(&__inner));
                                                    }
                                                }
                                                __other => {}
                                            }
                                        }
                                        ::vornell::export::NestedMeta::Lit(ref __inner) => {
                                            __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                                        }
                                    }
                                }
                                if !__slot_radius.0 {
                                    match < f64 as ::vornell::FromMeta >::from_none() {
                                        ::vornell::export::Some(__type_fallback) => {
                                            __slot_radius.1 = ::vornell::export::Some(__type_fallback);
                                        }
                                        ::vornell::export::None => {
                                            __errors.push(::vornell::Error::missing_field("radius"))
                                        }
                                    }
                                }
                                __errors.finish().map_err(| e | e.at("circle"))?;
                                ::vornell::export::Ok(Shape::Circle {
                                    radius: __slot_radius.1.expect("Uninitialized fields without defaults were already checked"),
                                    filled: if let ::vornell::export::Some(__val) = __slot_filled.1 {
                                        __val
                                    } else {
                                        ::vornell::export::Default::default()
                                    }
                                })
                            } else {
                                ::vornell::export::Err(::vornell::Error::unsupported_format("non-list"))
                            }
                        }
                        "empty" => {
                            if let ::vornell::export::syn::Meta::List(ref __data) = * __nested {
                                let __items = ::vornell::export::NestedMeta::parse_meta_list(::core::clone::Clone::clone(&__data.tokens))?;
                                let __items = &__items;
                                let mut __errors = ::vornell::Error::accumulator();
                                for __item in __items {
                                    match * __item {
                                        ::vornell::export::NestedMeta::Meta(ref __inner) => {
                                            let __name = ::vornell::util::path_to_string(__inner.path());
                                            match __name.as_str() {
                                                __other => {}
                                            }
                                        }
                                        ::vornell::export::NestedMeta::Lit(ref __inner) => {
                                            __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                                        }
                                    }
                                }
                                __errors.finish().map_err(| e | e.at("empty"))?;
                                ::vornell::export::Ok(Shape::Empty {})
                            } else {
                                ::vornell::export::Err(::vornell::Error::unsupported_format("non-list"))
                            }
                        }
                        __other => ::vornell::export::Err(::vornell::Error::unknown_field_with_alts(__other, &["circle", "empty"]).with_span(__nested))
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
            "circle" => ::vornell::export::Err(::vornell::Error::unsupported_format("literal")),
            "empty" => ::vornell::export::Err(::vornell::Error::unsupported_format("literal")),
            __other => ::vornell::export::Err(::vornell::Error::unknown_value(__other))
        }
    }
    fn from_word() -> ::vornell::Result < Self > {
        ::vornell::export::Err(::vornell::Error::unsupported_format("word"))
    }
}
