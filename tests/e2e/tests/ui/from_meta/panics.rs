use vornell::FromMeta;

#[derive(FromMeta)]
struct Pair(u8, u8);

#[derive(FromMeta)]
enum Tupled {
    A(u8, u8),
}

fn main() {}
