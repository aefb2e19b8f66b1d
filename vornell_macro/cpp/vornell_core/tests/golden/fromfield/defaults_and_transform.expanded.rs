#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromField for Opts {
    fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_level: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        for __attr in &__field.attrs {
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
                                                    "level" => {
                                                        if !__slot_level.0 {
                                                            __slot_level = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("level"))));
                                                        } else {
                                                            __errors.push(::vornell::Error::duplicate_field("level").with_span(&__inner));
                                                        }
                                                    }
                                                    __other => {
                                                        __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["level"]).with_span(__inner));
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
        __errors.finish()?;
        let __default: Self = ::vornell::export::From::from(::core::clone::Clone::clone(&__field.ident));
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__field.ident),
            level: if let ::vornell::export::Some(__val) = __slot_level.1 {
                __val
            } else {
                __default.level
            }
        }).map(Opts::finish)
    }
}
