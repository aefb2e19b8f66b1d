// Every receiver of FromVariant, declared out of their order, and forwarding of listed attributes.
#[vornell(forward_attrs(doc))]
struct Variant {
    fields: Fields<FieldOpts>,
    attrs: Vec<Attribute>,
    discriminant: Option<Expr>,
    ident: Ident,
}
