#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromField for Field {
    fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = vec![];
        let mut attrs: ::vornell::export::Option < _ > = None;
        attrs = ::vornell::export::Some(__fwd_attrs);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: __field.ident.clone(),
            ty: __field.ty.clone(),
            vis: __field.vis.clone(),
            attrs: attrs.expect("Errors were already checked"),
        })
    }
}
