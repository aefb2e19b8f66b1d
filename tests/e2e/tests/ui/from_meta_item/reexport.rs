// The retired derive, reached through the runtime's re-export: one error, at the derive.
use vornell::FromMetaItem;

#[derive(FromMetaItem)]
struct Options {
    name: String,
}

#[derive(vornell::FromMetaItem)]
enum Mode {
    Fast,
}

fn main() {}
