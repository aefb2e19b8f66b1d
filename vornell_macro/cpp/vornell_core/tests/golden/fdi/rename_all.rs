// The container's rename rule names the fields; `rename` wins over it.
#[vornell(attributes(my_attr), rename_all = "camelCase")]
struct Opts {
    max_depth: u8,
    #[vornell(rename = "x")]
    min_depth: u8,
}
