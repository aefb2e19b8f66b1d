// Receivers without any attribute reading: no loop, and no slot for `attrs` without
// an `attrs` field.
struct Opts {
    ident: Ident,
    vis: Visibility,
    generics: Generics,
    data: Data,
}
