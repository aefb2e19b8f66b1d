// A flatten field collects the items no other field takes, with its siblings as alternatives.
struct Outer {
    name: String,
    #[vornell(skip)]
    hidden: u8,
    #[vornell(flatten)]
    rest: Inner,
}
