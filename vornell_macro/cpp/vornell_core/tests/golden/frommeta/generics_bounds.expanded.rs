#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < 'a, T: Clone + ::vornell::FromMeta, U, V > ::vornell::FromMeta for Opts < 'a, T, U, V > where U: Copy {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_t: ::vornell::__private::Slot < T > = (false, ::vornell::export::None);
        let mut __slot_s: ::vornell::__private::Slot < &'a str > = (false, ::vornell::export::None);
        let mut __slot_v: ::vornell::__private::Slot < V > = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                match __name.as_str() {
                    "t" => ::vornell::__private::field(&mut __slot_t, __inner, "t", &mut __errors, ::vornell::FromMeta::from_meta),
                    "s" => ::vornell::__private::field(&mut __slot_s, __inner, "s", &mut __errors, ::vornell::FromMeta::from_meta),
                    __other => {
                        ::vornell::__private::unknown_field(__other, &["t", "s"], __inner, &mut __errors);
                    }
                }
            }
        }
        ::vornell::__private::missing(&mut __slot_t, "t", &mut __errors);
        ::vornell::__private::missing(&mut __slot_s, "s", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            t: ::vornell::__private::take(__slot_t),
            s: ::vornell::__private::take(__slot_s),
            v: ::vornell::__private::or_default(__slot_v.1)
        })
    }
}
