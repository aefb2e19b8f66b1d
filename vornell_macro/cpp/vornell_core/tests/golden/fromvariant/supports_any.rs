// `any` accepts all four shapes.
#[vornell(supports(any))]
struct Variant {
    ident: Ident,
}
