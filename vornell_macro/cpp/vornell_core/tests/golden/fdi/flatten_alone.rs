// A flatten field with no readable sibling gets no alternatives.
#[vornell(attributes(my_attr))]
struct Opts {
    #[vornell(flatten)]
    rest: Rest,
    #[vornell(skip)]
    cache: Cache,
}
