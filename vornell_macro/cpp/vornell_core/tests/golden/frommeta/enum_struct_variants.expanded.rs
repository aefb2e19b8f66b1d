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
                                let mut __slot_radius: ::vornell::__private::Slot < f64 > = (false, ::vornell::export::None);
                                let mut __slot_filled: ::vornell::__private::Slot < bool > = (false, ::vornell::export::None);
                                for __item in __items {
                                    if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                        match __name.as_str() {
                                            "radius" => ::vornell::__private::field(&mut __slot_radius, __inner, "radius", &mut __errors, ::vornell::FromMeta::from_meta),
                                            "filled" => ::vornell::__private::field(&mut __slot_filled, __inner, "filled", &mut __errors, ::vornell::FromMeta::from_meta),
                                            __other => {}
                                        }
                                    }
                                }
                                ::vornell::__private::missing(&mut __slot_radius, "radius", &mut __errors);
                                __errors.finish().map_err(| e | e.at("circle"))?;
                                ::vornell::export::Ok(Shape::Circle {
                                    radius: ::vornell::__private::take(__slot_radius),
                                    filled: ::vornell::__private::or_default(__slot_filled.1)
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
                                    if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                        match __name.as_str() {
                                            __other => {}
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
