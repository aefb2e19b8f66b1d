#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Lenient {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_a: ::vornell::__private::Slot < bool > = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                match __name.as_str() {
                    "a" => ::vornell::__private::field(&mut __slot_a, __inner, "a", &mut __errors, ::vornell::FromMeta::from_meta),
                    __other => {}
                }
            }
        }
        ::vornell::__private::missing(&mut __slot_a, "a", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            a: ::vornell::__private::take(__slot_a)
        })
    }
}
