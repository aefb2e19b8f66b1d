// Only the parameters that a field which is not skipped mentions are bounded; lifetimes and the
// where clause stay as written.
struct Opts<'a, T: Clone, U, V> where U: Copy {
    t: T,
    s: &'a str,
    #[vornell(skip)]
    v: V,
}
