#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromField for Opts {
    fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __slot_tags: Vec < String >= ::vornell::export::Default::default();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in &__field.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my_attr" | "other::attr" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "label" => ::vornell::__private::field(&mut __slot_name, __inner, "label", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "tags" => if let ::vornell::export::Some(__val) = ::vornell::__private::element(__inner, "tags", __slot_tags.len(), &mut __errors, ::vornell::FromMeta::from_meta) {
                                        __slot_tags.push(__val)
                                    },
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["label", "tags"], __inner, &mut __errors);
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
        ::vornell::__private::missing(&mut __slot_name, "label", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__field.ident),
            attrs: __slot_attrs.expect("Errors were already checked"),
            name: ::vornell::__private::take(__slot_name),
            tags: __slot_tags
        })
    }
}
