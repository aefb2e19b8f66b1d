#[derive(vornell_macro::FromMetaItem)]
struct Options {
    name: String,
    #[vornell(default)]
    count: u32,
}

fn main() {}
