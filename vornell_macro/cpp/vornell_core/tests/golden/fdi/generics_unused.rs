// A type parameter that no field mentions gets no bound.
struct Opts<T, U = u8> {
    ident: T,
}
