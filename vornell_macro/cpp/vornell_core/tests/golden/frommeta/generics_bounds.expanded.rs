#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < 'a, T: Clone + ::vornell::FromMeta, U, V > ::vornell::FromMeta for Opts < 'a, T, U, V > where U: Copy {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut t: (bool, ::vornell::export::Option < T >) = (false, None);
        let mut s: (bool, ::vornell::export::Option < &'a str >) = (false, None);
        let mut v: (bool, ::vornell::export::Option < V >) = (false, None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            match * __item {
                ::vornell::export::NestedMeta::Meta(ref __inner) => {
                    let __name = ::vornell::util::path_to_string(__inner.path());
                    match __name.as_str() {
                        "t" => {
                            if !t.0 {
                                t = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("t"))));
                            } else {
                                __errors.push(::vornell::Error::duplicate_field("t").with_span(&__inner));
                            }
                        }
                        "s" => {
                            if !s.0 {
                                s = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner).map_err(| e | e.with_span(&__inner).at("s"))));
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
        if !t.0 {
            match < T as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    t.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("t"))
                }
            }
        }
        if !s.0 {
            match < &'a str as ::vornell::FromMeta >::from_none() {
                ::vornell::export::Some(__type_fallback) => {
                    s.1 = ::vornell::export::Some(__type_fallback);
                }
                ::vornell::export::None => {
                    __errors.push(::vornell::Error::missing_field("s"))
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            t: t.1.expect("Uninitialized fields without defaults were already checked"),
            s: s.1.expect("Uninitialized fields without defaults were already checked"),
            v: if let Some(__val) = v.1 {
                __val
            } else {
                ::vornell::export::Default::default()
            }
        })
    }
}
