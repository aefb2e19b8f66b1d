#[derive(vornell_macro::FromMetaItem)]
enum Mode {
    Fast,
    #[vornell(rename = "careful")]
    Slow { retries: u8 },
}

fn main() {}
