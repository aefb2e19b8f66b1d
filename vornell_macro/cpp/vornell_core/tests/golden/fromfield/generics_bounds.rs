// A parameter used only by a receiver gets no bound.
#[vornell(attributes(my_attr))]
struct Opts<T, U> {
    ty: U,
    value: T,
}
