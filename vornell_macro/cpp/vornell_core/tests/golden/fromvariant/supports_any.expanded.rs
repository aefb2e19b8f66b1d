#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromVariant for Variant {
    fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        __errors.handle(::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Named, ::vornell::util::Shape::Tuple, ::vornell::util::Shape::Newtype, ::vornell::util::Shape::Unit]).check(&__variant.fields));
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: ::core::clone::Clone::clone(&__variant.ident),
        })
    }
}
