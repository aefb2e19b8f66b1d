#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Outer {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_name: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __slot_hidden: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __slot_rest: ::vornell::__private::Slot < Inner > = (false, ::vornell::export::None);
        let mut __flatten: ::vornell::export::Vec <::vornell::ast::NestedMeta > = ::vornell::export::Vec::new();
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                match __name.as_str() {
                    "name" => ::vornell::__private::field(&mut __slot_name, __inner, "name", &mut __errors, ::vornell::FromMeta::from_meta),
                    __other => {
                        __flatten.push(::vornell::ast::NestedMeta::Meta(::core::clone::Clone::clone(__inner)));
                    }
                }
            }
        }
        __slot_rest = (true, __errors.handle(::vornell::FromMeta::from_list(&__flatten).map_err(| e | e.add_sibling_alts_for_unknown_field(&["name"]))));
        ::vornell::__private::missing(&mut __slot_name, "name", &mut __errors);
        ::vornell::__private::missing(&mut __slot_rest, "rest", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            name: ::vornell::__private::take(__slot_name),
            hidden: ::vornell::__private::or_default(__slot_hidden.1),
            rest: ::vornell::__private::take(__slot_rest)
        })
    }
}
