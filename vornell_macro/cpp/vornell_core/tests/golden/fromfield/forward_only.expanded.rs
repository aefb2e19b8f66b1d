#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromField for Opts {
    fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_flag: ::vornell::__private::Slot < bool > = (false, ::vornell::export::None);
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in &__field.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my_attr" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "flag" => ::vornell::__private::field(&mut __slot_flag, __inner, "flag", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["flag"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                "doc" | "allow" => __fwd_attrs.push(::core::clone::Clone::clone(__attr)),
                _ => continue,
            }
        }
        __slot_attrs = __errors.handle(collect_docs(__fwd_attrs));
        ::vornell::__private::missing(&mut __slot_flag, "flag", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            attrs: __slot_attrs.expect("Errors were already checked"),
            flag: ::vornell::__private::take(__slot_flag)
        })
    }
}
