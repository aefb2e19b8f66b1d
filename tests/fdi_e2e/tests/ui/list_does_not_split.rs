// A helper list that does not split is one problem among the others.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(attributes(a) forward_attrs)]
#[vornell(bogus)]
struct Opts {}

fn main() {}
