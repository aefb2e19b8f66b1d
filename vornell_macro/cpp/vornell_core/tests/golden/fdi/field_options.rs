// One field per option: rename, default (word and path), with, skip, multiple, map.
#[vornell(attributes(my_attr))]
struct Opts {
    #[vornell(rename = "other")]
    renamed: String,
    #[vornell(default)]
    defaulted: u8,
    #[vornell(default = "make::count")]
    made: u8,
    #[vornell(with = parse_thing)]
    thing: Thing,
    #[vornell(skip)]
    skipped: Cache,
    #[vornell(multiple)]
    many: Vec<String>,
    #[vornell(multiple, default)]
    many_defaulted: Vec<String>,
    #[vornell(map = Into::into)]
    mapped: String,
}
