#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < 'a, T: Clone + ::vornell::FromMeta, U, V > ::vornell::FromMeta for Opts < 'a, T, U, V > where U: Copy {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_t: (::core::primitive::bool, ::vornell::export::Option < T >) = (false, ::vornell::export::None);
        let mut __slot_s: (::core::primitive::bool, ::vornell::export::Option < &'a str >) = (false, ::vornell::export::None);
        let mut __slot_v: (::core::primitive::bool, ::vornell::export::Option < V >) = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            match * __item {
                ::vornell::export::NestedMeta::Meta(ref __inner) => {
                    let __name = ::vornell::util::path_to_string(__inner.path());
                    match __name.as_str() {
                        "t" => {
                            if !__slot_t.0 {
                                __slot_t = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("t"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("t").with_span(&__inner));
                            }
                        }
                        "s" => {
                            if !__slot_s.0 {
                                __slot_s = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("s"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("s").with_span(&__inner));
                            }
                        }
                        __other => {
                            __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["t", "s"]).with_span(__inner));
                        }
                    }
                }
                ::vornell::export::NestedMeta::Lit(ref __inner) => {
                    __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                }
            }
        }
        if !__slot_t.0 {
            match < T as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_t.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("t"))
                }
            }
        }
        if !__slot_s.0 {
            match < &'a str as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_s.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("s"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            t: __slot_t.1.expect("Uninitialized fields without defaults were already checked"),
            s: __slot_s.1.expect("Uninitialized fields without defaults were already checked"),
            v: if let ::vornell::export::Some(__val) = __slot_v.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            }
        })
    }
}
