#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Outer {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_name: (::core::primitive::bool, ::vornell::export::Option < String >) = (false, ::vornell::export::None);
        let mut __slot_hidden: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        let mut __slot_rest: (::core::primitive::bool, ::vornell::export::Option < Inner >) = (false, ::vornell::export::None);
        let mut __flatten: ::vornell::export::Vec <::vornell::ast::NestedMeta > = ::vornell::export::Vec::new();
        let mut __errors = ::vornell::Error::accumulator();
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
                            __flatten.push(::vornell::ast::NestedMeta::Meta(::core::clone::Clone::clone(__inner)));
                        }
                    }
                }
                ::vornell::export::NestedMeta::Lit(ref __inner) => {
                    __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                }
            }
        }
        __slot_rest = (true, __errors.handle(::vornell::FromMeta::from_list(&__flatten).map_err(| e | e.add_sibling_alts_for_unknown_field(&["name"]))));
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
        if !__slot_rest.0 {
            match < Inner as ::vornell::FromMeta >::from_none() {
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
            name: __slot_name.1.expect("Uninitialized fields without defaults were already checked"),
            hidden: if let ::vornell::export::Some(__val) = __slot_hidden.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            },
            rest: __slot_rest.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
