#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Empty {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                match __name.as_str() {
                    __other => {
                        __errors.push(::vornell::Error::unknown_field(__other).with_span(__inner));
                    }
                }
            }
        }
        __errors.finish()?;
        ::vornell::export::Ok(Self {})
    }
}
