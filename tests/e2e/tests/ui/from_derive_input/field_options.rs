// Problems of the fields' helper attributes, in field order.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(attributes(opts))]
struct Opts {
    #[vornell(rename = "a", rename = "b")]
    renamed: String,
    #[vornell(flatten, rename = "x")]
    flat: String,
    #[vornell(multiple, with = parse, skip, flatten)]
    crowded: String,
    #[vornell(skip = "yes", renam = "x")]
    misspelt: String,
}

fn main() {}
