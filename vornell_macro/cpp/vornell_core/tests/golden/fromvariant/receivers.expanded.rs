#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromVariant for Variant {
    fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result < Self > {
        let mut __errors = ::vornell::Error::accumulator();
        let mut __fwd_attrs: ::vornell::export::Vec <::vornell::export::syn::Attribute > = vec![];
        let mut attrs: ::vornell::export::Option < _ > = None;
        use ::vornell::ToTokens;
        for __attr in &__variant.attrs {
            match ::vornell::export::ToString::to_string(&__attr.path().clone().into_token_stream()).as_str() {
                "doc" => __fwd_attrs.push(__attr.clone()),
                _ => continue,
            }
        }
        attrs = ::vornell::export::Some(__fwd_attrs);
        __errors.finish()?;
        ::vornell::export::Ok(Self {
            ident: __variant.ident.clone(),
            discriminant: __variant.discriminant.as_ref().map(| (_, expr) | expr.clone()),
            attrs: attrs.expect("Errors were already checked"),
            fields: ::vornell::ast::Fields::try_from(&__variant.fields)?,
        })
    }
}
