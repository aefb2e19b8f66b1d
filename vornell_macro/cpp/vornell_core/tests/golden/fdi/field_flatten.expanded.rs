#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromDeriveInput for Opts {
    fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_name: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __slot_rest: ::vornell::__private::Slot < Rest > = (false, ::vornell::export::None);
        let mut __flatten: ::vornell::export::Vec <::vornell::ast::NestedMeta > = ::vornell::export::Vec::new();
        let mut __slot_cache: ::vornell::__private::Slot < Cache > = (false, ::vornell::export::None);
        let mut __slot_count: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        for __attr in &__di.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "my_attr" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "name" => ::vornell::__private::field(&mut __slot_name, __inner, "name", &mut __errors, ::vornell::FromMeta::from_meta),
                                    "count" => ::vornell::__private::field(&mut __slot_count, __inner, "count", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        __flatten.push(::vornell::ast::NestedMeta::Meta(::core::clone::Clone::clone(__inner)));
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        __slot_rest = (true, __errors.handle(::vornell::FromMeta::from_list(&__flatten).map_err(| e | e.add_sibling_alts_for_unknown_field(&["name", "count"]))));
        ::vornell::__private::missing(&mut __slot_name, "name", &mut __errors);
        ::vornell::__private::missing(&mut __slot_rest, "rest", &mut __errors);
        ::vornell::__private::missing(&mut __slot_count, "count", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Opts {
            name: ::vornell::__private::take(__slot_name),
            rest: ::vornell::__private::take(__slot_rest),
            cache: ::vornell::__private::or_default(__slot_cache.1),
            count: ::vornell::__private::take(__slot_count)
        })
    }
}
