#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < 'a, T: Clone + ::vornell::FromMeta, U, V, W, const N: usize > ::vornell::FromDeriveInput for Opts < 'a, T, U, V, W, N > where U: Copy, {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_value: ::vornell::__private::Slot < T > = (false, ::vornell::export::None);
        let mut __slot_skipped: ::vornell::__private::Slot < V > = (false, ::vornell::export::None);
        let mut __slot_text: ::vornell::__private::Slot < &'a str > = (false, ::vornell::export::None);
        let mut __slot_list: ::vornell::__private::Slot < [u8; N] > = (false, ::vornell::export::None);
        let mut __slot_other: ::vornell::__private::Slot < Option < Vec < T >>> = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "foo" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "value" => ::vornell::__private::field(&mut __slot_value, __inner, "value", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "text" => ::vornell::__private::field(&mut __slot_text, __inner, "text", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "list" => ::vornell::__private::field(&mut __slot_list, __inner, "list", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "other" => ::vornell::__private::field(&mut __slot_other, __inner, "other", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["value", "text", "list", "other"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        ::vornell::__private::missing(&mut __slot_value, "value", &mut __errors);
        ::vornell::__private::missing(&mut __slot_text, "text", &mut __errors);
        ::vornell::__private::missing(&mut __slot_list, "list", &mut __errors);
        ::vornell::__private::missing(&mut __slot_other, "other", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            generics: ::vornell::FromGenerics::from_generics(&__di.generics)?,
            value: ::vornell::__private::take(__slot_value),
            skipped: ::vornell::__private::or_default(__slot_skipped.1),
            text: ::vornell::__private::take(__slot_text),
            list: ::vornell::__private::take(__slot_list),
            other: ::vornell::__private::take(__slot_other)
        })
    }
}
