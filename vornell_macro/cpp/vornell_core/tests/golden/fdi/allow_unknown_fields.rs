// Unknown items are passed over in silence.
#[vornell(attributes(my_attr), allow_unknown_fields)]
struct Opts {
    name: String,
}
