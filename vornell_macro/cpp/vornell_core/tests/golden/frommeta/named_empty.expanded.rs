#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Empty {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            match * __item {
                ::vornell::export::NestedMeta::Meta(ref __inner) => {
                    let __name = ::vornell::util::path_to_string(__inner.path());
                    match __name.as_str() {
                        __other => {
                            __errors.push(::vornell::Error::unknown_field(__other).with_span(__inner));
                        }
                    }
                }
                ::vornell::export::NestedMeta::Lit(ref __inner) => {
                    __errors.push(::vornell::Error::unsupported_format("literal").with_span(__inner));
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {})
    }
}
