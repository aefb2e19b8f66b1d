#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Marker {
    fn from_word() -> ::vornell::Result < Self > {
        ::vornell::export::Ok(Marker)
    }
}
