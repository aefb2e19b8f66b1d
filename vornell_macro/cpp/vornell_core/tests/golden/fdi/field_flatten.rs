// A flatten field collects the items no other field takes; its siblings' names are
// offered as alternatives, skipped fields excluded.
#[vornell(attributes(my_attr))]
struct Opts {
    name: String,
    #[vornell(flatten, map = ignored)]
    rest: Rest,
    #[vornell(skip)]
    cache: Cache,
    count: u8,
}
