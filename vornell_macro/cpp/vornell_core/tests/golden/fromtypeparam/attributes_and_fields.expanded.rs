#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromTypeParam for Param {
    fn from_type_param(__type_param: &::vornell::export::syn::TypeParam) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_max_size: ::vornell::__private::Slot < Option < u32 >> = (false, ::vornell::export::None);
        let mut __slot_rest: ::vornell::__private::Slot < Extra > = (false, ::vornell::export::None);
        let mut __flatten: ::vornell::export::Vec <::vornell::ast::NestedMeta > = ::vornell::export::Vec::new();
        for __attr in &__type_param.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "param" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "maxSize" => ::vornell::__private::field(&mut __slot_max_size, __inner, "maxSize", &mut __errors, ::vornell::FromMeta::from_meta),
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
        __slot_rest = (true, __errors.handle(::vornell::FromMeta::from_list(&__flatten).map_err(| e | e.add_sibling_alts_for_unknown_field(&["maxSize"]))));
        ::vornell::__private::missing(&mut __slot_max_size, "maxSize", &mut __errors);
        ::vornell::__private::missing(&mut __slot_rest, "rest", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__type_param.ident),
            max_size: ::vornell::__private::take(__slot_max_size),
            rest: ::vornell::__private::take(__slot_rest)
        })
    }
}
