use vornell::FromMeta;

// Two variants are the word.
#[derive(FromMeta)]
enum Words {
    #[vornell(word)]
    A,
    #[vornell(word = false)]
    B,
}

// The enum has no value whose fields could fill the variant's field.
#[derive(FromMeta)]
#[vornell(default)]
enum Defaulted {
    A { x: u8 },
}

// An outer keyword on a FromMeta container.
#[derive(FromMeta)]
#[vornell(supports(any))]
struct Shaped {
    a: u8,
}

fn main() {}
