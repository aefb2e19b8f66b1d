#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl < T: ::vornell::FromMeta > ::vornell::FromMeta for Wrapper < T > {
    fn from_meta(__item: &::vornell::export::syn::Meta) -> ::vornell::Result < Self > {
        ::vornell::FromMeta::from_meta(__item).map_err(| e | e.with_span(&__item)).map(Wrapper)
    }
}
