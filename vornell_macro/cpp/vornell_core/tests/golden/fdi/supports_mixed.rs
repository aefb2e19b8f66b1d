// `enum_any` lists the four shapes; the shape check stands after the attribute loop
// and before the missing-field checks.
#[vornell(attributes(foo), supports(struct_named, enum_any, struct_struct_tuple))]
struct Opts {
    name: String,
}
