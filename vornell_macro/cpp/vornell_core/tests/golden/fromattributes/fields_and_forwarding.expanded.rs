#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromAttributes for Opts {
    fn from_attributes(__di: &[::vornell::export::syn::Attribute]) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_level: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __slot_tags: Vec < String >= ::vornell::export::Default::default();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in __di {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "opts" | "more::opts" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "level" => ::vornell::__private::field(&mut __slot_level, __inner, "level", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "tag" => if let ::vornell::export::Some(__val) = ::vornell::__private::element(__inner, "tag", __slot_tags.len(), &mut __errors, ::vornell::FromMeta::from_meta) {
                                        __slot_tags.push(__val)
                                    },
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["level", "tag"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => __fwd_attrs.push(::core::clone::Clone::clone(__attr))
            }
        }
        __slot_attrs = ::vornell::export::Some(__fwd_attrs);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            attrs: __slot_attrs.expect("Errors were already checked"),
            level: ::vornell::__private::or_default(__slot_level.1),
            tags: __slot_tags
        })
    }
}
