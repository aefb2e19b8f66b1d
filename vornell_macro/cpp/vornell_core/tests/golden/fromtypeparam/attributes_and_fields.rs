// Named attributes are read into the fields, which get the container's renaming rule.
#[vornell(attributes(param), rename_all = "camelCase", allow_unknown_fields)]
struct Param {
    ident: Ident,
    max_size: Option<u32>,
    #[vornell(flatten)]
    rest: Extra,
}
