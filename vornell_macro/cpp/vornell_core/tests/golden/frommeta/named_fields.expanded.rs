#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Opts {
    fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        let mut __slot_max_depth: ::vornell::__private::Slot < u8 > = (false, ::vornell::export::None);
        let mut __slot_label: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __slot_verbose: ::vornell::__private::Slot < bool > = (false, ::vornell::export::None);
        let mut __slot_limit: ::vornell::__private::Slot < u32 > = (false, ::vornell::export::None);
        let mut __slot_thing: ::vornell::__private::Slot < Thing > = (false, ::vornell::export::None);
        let mut __slot_cache: ::vornell::__private::Slot < Cache > = (false, ::vornell::export::None);
        let mut __slot_include: Vec < String >= ::vornell::export::Default::default();
        let mut __slot_mapped: ::vornell::__private::Slot < String > = (false, ::vornell::export::None);
        let mut __errors = ::vornell::Error::accumulator();
        for __item in __items {
            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                match __name.as_str() {
                    "max-depth" => ::vornell::__private::field(&mut __slot_max_depth, __inner, "max-depth", &mut __errors, ::vornell::FromMeta::from_meta),
                    "name" => ::vornell::__private::field(&mut __slot_label, __inner, "name", &mut __errors, ::vornell::FromMeta::from_meta),
                    "verbose" => ::vornell::__private::field(&mut __slot_verbose, __inner, "verbose", &mut __errors, ::vornell::FromMeta::from_meta),
                    "limit" => ::vornell::__private::field(&mut __slot_limit, __inner, "limit", &mut __errors, ::vornell::FromMeta::from_meta),
                    "thing" => ::vornell::__private::field(&mut __slot_thing, __inner, "thing", &mut __errors, parse_thing),
                    "include" => if let ::vornell::export::Some(__val) = ::vornell::__private::element(__inner, "include", __slot_include.len(), &mut __errors, ::vornell::FromMeta::from_meta) {
                        __slot_include.push(__val)
                    },
                    "mapped" => ::vornell::__private::field(&mut __slot_mapped, __inner, "mapped", &mut __errors, | __meta | ::vornell::FromMeta::from_meta(__meta).map(Into::into)),
                    __other => {
                        ::vornell::__private::unknown_field(__other, &["max-depth", "name", "verbose", "limit", "thing", "include", "mapped"], __inner, &mut __errors);
                    }
                }
            }
        }
        ::vornell::__private::missing(&mut __slot_max_depth, "max-depth", &mut __errors);
        ::vornell::__private::missing(&mut __slot_label, "name", &mut __errors);
        ::vornell::__private::missing(&mut __slot_thing, "thing", &mut __errors);
        ::vornell::__private::missing(&mut __slot_mapped, "mapped", &mut __errors);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            max_depth: ::vornell::__private::take(__slot_max_depth),
            label: ::vornell::__private::take(__slot_label),
            verbose: ::vornell::__private::or_default(__slot_verbose.1),
            limit: if let ::vornell::export::Some(__val) = __slot_limit.1 {
                __val
            } else {
                make::limit()
            },
            thing: ::vornell::__private::take(__slot_thing),
            cache: ::vornell::__private::or_default(__slot_cache.1),
            include: __slot_include,
            mapped: ::vornell::__private::take(__slot_mapped)
        })
    }
}
