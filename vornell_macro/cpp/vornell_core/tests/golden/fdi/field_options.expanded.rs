#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_renamed: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __slot_defaulted: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __slot_made: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __slot_thing: ::vornell::__private::Slot < Thing > = (false, ::vornell::export::None);
        let mut __slot_skipped: ::vornell::__private::Slot < Cache > = (false, ::vornell::export::None);
        let mut __slot_many: Vec < String >= ::vornell::export::Default::default();
        let mut __slot_many_defaulted: Vec < String >= ::vornell::export::Default::default();
        let mut __slot_mapped: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my_attr" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "other" => ::vornell::__private::field(&mut __slot_renamed, __inner, "other", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "defaulted" => ::vornell::__private::field(&mut __slot_defaulted, __inner, "defaulted", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "made" => ::vornell::__private::field(&mut __slot_made, __inner, "made", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "thing" => ::vornell::__private::field(&mut __slot_thing, __inner, "thing", &mut __errors, parse_thing),
                                    "many" => if let ::vornell::export::Some(__val) = ::vornell::__private::element(__inner, "many", __slot_many.len(), &mut __errors, ::vornell::FromMeta::from_meta) {
                                        __slot_many.push(__val)
                                    },
                                    "many_defaulted" => if let ::vornell::export::Some(__val) = ::vornell::__private::element(__inner, "many_defaulted", __slot_many_defaulted.len(), &mut __errors, ::vornell::FromMeta::from_meta) {
                                        __slot_many_defaulted.push(__val)
                                    },
                                    "mapped" => ::vornell::__private::field(&mut __slot_mapped, __inner, "mapped", &mut __errors, | __meta | ::vornell::FromMeta::from_meta(__meta).map(Into::into)),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["other", "defaulted", "made", "thing", "many", "many_defaulted", "mapped"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        ::vornell::__private::missing(&mut __slot_renamed, "other", &mut __errors);
        ::vornell::__private::missing(&mut __slot_thing, "thing", &mut __errors);
        ::vornell::__private::missing(&mut __slot_mapped, "mapped", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            renamed: ::vornell::__private::take(__slot_renamed),
            defaulted: ::vornell::__private::or_default(__slot_defaulted.1),
            made: if let ::vornell::export::Some(__val) = __slot_made.1 {
                __val
            } else {
                make::count()
            },
            thing: ::vornell::__private::take(__slot_thing),
            skipped: ::vornell::__private::or_default(__slot_skipped.1),
            many: __slot_many,
            many_defaulted: if !__slot_many_defaulted.is_empty() {
                __slot_many_defaulted
            } else {
                ::vornell::export::Default::default()
            },
            mapped: ::vornell::__private::take(__slot_mapped)
        })
    }
}
