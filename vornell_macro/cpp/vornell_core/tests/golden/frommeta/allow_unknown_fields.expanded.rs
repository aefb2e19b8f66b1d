#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Lenient {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_a: (::core::primitive::bool, ::vornell::export::Option < bool >) = (false, ::vornell::export::None);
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
                        __other => {}
                    }
                }
                ::vornell::export::NestedMeta::Lit(ref __inner) => {
                    __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                }
            }
        }
        if !__slot_a.0 {
            match < bool as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    __slot_a.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("a"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            a: __slot_a.1.expect("Uninitialized fields without defaults were already checked")
        })
    }
}
