use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(bogus)]
union Opts {
    a: u8,
}

fn main() {}
