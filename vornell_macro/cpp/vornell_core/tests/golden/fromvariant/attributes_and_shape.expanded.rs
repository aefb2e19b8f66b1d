#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromVariant for Variant {
    fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_label: (::core::primitive::bool, ::vornell::export::Option < Option < String >>) = (false, ::vornell::export::None);
        let mut __slot_seen: (::core::primitive::bool, ::vornell::export::Option < bool >) = (false, ::vornell::export::None);
        for __attr in &__variant.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "variant" | "other" => {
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
                                                        if !__slot_label.0 {
                                                            __slot_label = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("name"))));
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
        __errors.handle(::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Newtype, ::vornell::util::Shape::Unit]).check(&__variant.fields));
        __errors.finish()?;
        let __default: Self = ::vornell::export::Default::default();
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__variant.ident),
            label: if let ::vornell::export::Some(__val) = __slot_label.1 {
                __val
            } else {
                __default.label
            },
            seen: if let ::vornell::export::Some(__val) = __slot_seen.1 {
                __val
            } else {
                __default.seen
            }
        })
    }
}
