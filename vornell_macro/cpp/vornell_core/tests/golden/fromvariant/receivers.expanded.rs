#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromVariant for Variant {
    fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in &__variant.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                "doc" => __fwd_attrs.push(::core::clone::Clone::clone(__attr)),
                _ => continue,
            }
        }
        __slot_attrs = ::vornell::export::Some(__fwd_attrs);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__variant.ident),
            discriminant: __variant.discriminant.as_ref().map(| (_, expr) | ::core::clone::Clone::clone(expr)),
            attrs: __slot_attrs.expect("Errors were already checked"),
            fields: ::vornell::ast::Fields::try_from(&__variant.fields)?,
        })
    }
}
