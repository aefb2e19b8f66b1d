#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromVariant for Variant {
    fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __slot_label: ::vornell::__private::Slot < Option < String >> = (false, ::vornell::export::None);
        let mut __slot_seen: ::vornell::__private::Slot < bool > = (false, ::vornell::export::None);
        for __attr in &__variant.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "variant" | "other" => {
                    if let ::vornell::export::Some(ref __items) = ::vornell::__private::attribute_items(__attr, &mut __errors) {
                        for __item in __items {
                            if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) {
                                match __name.as_str() {
                                    "name" => ::vornell::__private::field(&mut __slot_label, __inner, "name", &mut __errors, ::vornell::FromMeta::from_meta),
                                    __other => {
                                        ::vornell::__private::unknown_field(__other, &["name"], __inner, &mut __errors);
                                    }
                                }
                            }
                        }
                    }
                }
                _ => continue
            }
        }
        __errors.handle(::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Newtype, ::vornell::util::Shape::Unit]).check(&__variant.fields));
        __errors.finish()?;
        let __default: Self = ::vornell::export::Default::default();
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__variant.ident),
            label: if let ::vornell::export::Some(__val) = __slot_label.1 {
                __val
            } else {
                __default.label
            },
            seen: if let ::vornell::export::Some(__val) = __slot_seen.1 {
                __val
            } else {
                __default.seen
            }
        })
    }
}
