// One field per option, under a renaming rule.
#[vornell(rename_all = "kebab-case")]
struct Opts {
    max_depth: u8,
    #[vornell(rename = "name")]
    label: String,
    #[vornell(default)]
    verbose: bool,
    #[vornell(default = "make::limit")]
    limit: u32,
    #[vornell(with = parse_thing)]
    thing: Thing,
    #[vornell(skip)]
    cache: Cache,
    #[vornell(multiple)]
    include: Vec<String>,
    #[vornell(map = "Into::into")]
    mapped: String,
}
