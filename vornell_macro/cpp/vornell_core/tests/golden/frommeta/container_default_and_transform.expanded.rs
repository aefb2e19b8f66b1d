#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Opts {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_a: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        let mut __slot_b: (::core::primitive::bool, ::vornell::export::Option < u8 >) = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            match * __item {
                ::vornell::export::NestedMeta::Meta(ref __inner) => {
                    let __name = ::vornell::util::path_to_string(__inner.path());
                    match __name.as_str() {
                        "a" => {
                            if !__slot_a.0 {
                                __slot_a = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("a"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("a").with_span(&__inner));
                            }
                        }
                        "b" => {
                            if !__slot_b.0 {
                                __slot_b = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("b"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("b").with_span(&__inner));
                            }
                        }
                        __other => {
                            __errors.push(::vornell::Error::unknown_field_with_alts(__other, &["a", "b"]).with_span(__inner));
                        }
                    }
                }
                ::vornell::export::NestedMeta::Lit(ref __inner) => {
                    __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                }
            }
        }
        __errors.finish()?;
        let __default: Self = Opts::new();
        ::vornell::export::Ok(Self {
            a: if let ::vornell::export::Some(__val) = __slot_a.1 {
                __val
            } else {
                __default.a
            },
            b: if let ::vornell::export::Some(__val) = __slot_b.1 {
                __val
            } else {
                seven()
            }
        }).and_then(Opts::check)
    }
}
