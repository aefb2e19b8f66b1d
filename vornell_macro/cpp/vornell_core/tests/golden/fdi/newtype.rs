// A newtype is read through its inner type; its field's options, `attributes`,
// `forward_attrs`, `supports`, `default` and `from_ident` change nothing.
#[vornell(attributes(my_attr), forward_attrs, supports(struct_named), default, from_ident)]
struct Wrapper(#[vornell(rename = "x")] Inner);
