// Named attributes are read into the fields, and the variant's shape is checked after them.
#[vornell(attributes(variant, other), supports(newtype, unit), default)]
struct Variant {
    ident: Ident,
    #[vornell(rename = "name")]
    label: Option<String>,
    #[vornell(skip)]
    seen: bool,
}
