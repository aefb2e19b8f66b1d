#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromTypeParam for Param {
    fn from_type_param(__type_param: &::vornell::export::syn::TypeParam) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = ::vornell::export::Vec::new();
        let mut __slot_attrs: ::vornell::export::Option < _ > = ::vornell::export::None;
        for __attr in &__type_param.attrs {
            match ::vornell::util::path_to_string(__attr.path()).as_str() {
                _ => __fwd_attrs.push(::core::clone::Clone::clone(__attr))
            }
        }
        __slot_attrs = ::vornell::export::Some(__fwd_attrs);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__type_param.ident),
            bounds: ::core::iter::Iterator::collect::<::vornell::export::Vec < _ >> (::core::iter::IntoIterator::into_iter(::core::clone::Clone::clone(&__type_param.bounds))),
            default: ::core::clone::Clone::clone(&__type_param.default),
            attrs: __slot_attrs.expect("Errors were already checked"),
        })
    }
}
