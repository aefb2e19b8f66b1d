#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Opts {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_a: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __slot_b: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                match __name.as_str() {
                    "a" => ::vornell::__private::field(&mut __slot_a, __inner, "a", &mut __errors, ::vornell::FromMeta::from_meta),
                    "b" => ::vornell::__private::field(&mut __slot_b, __inner, "b", &mut __errors, ::vornell::FromMeta::from_meta),
                    __other => {
                        ::vornell::__private::unknown_field(__other, &["a", "b"], __inner, &mut __errors);
                    }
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
