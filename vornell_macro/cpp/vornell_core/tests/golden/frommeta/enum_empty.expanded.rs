#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl ::vornell::FromMeta for Never {
    fn from_list(__outer: &[::vornell::export::NestedMeta]) -> ::vornell::Result < Self > {
        match __outer.len() {
            0 => ::vornell::export::Err(::vornell::Error::too_few_items(1)),
            1 => {
                if let ::vornell::export::NestedMeta::Meta(ref __nested) = __outer[0] {
                    match ::vornell::util::path_to_string(__nested.path()).as_str() {
                        __other => ::vornell::export::Err(::vornell::Error::unknown_field(__other).with_span(__nested))
                    }
                } else {
                    ::vornell::export::Err(::vornell::Error::unsupported_format("literal"))
                }
            }
            _ => ::vornell::export::Err(::vornell::Error::too_many_items(1)),
        }
    }
    fn from_string(lit: &::core::primitive::str) -> ::vornell::Result < Self > {
        match lit {
            __other => ::vornell::export::Err(::vornell::Error::unknown_value(__other))
        }
    }
    fn from_word() -> ::vornell::Result < Self > {
        ::vornell::export::Err(::vornell::Error::unsupported_format("word"))
    }
}
