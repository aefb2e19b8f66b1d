// Every receiver of FromField, declared out of their order, and no attribute reading.
struct Field {
    attrs: Vec<Attribute>,
    vis: Visibility,
    ty: Type,
    ident: Option<Ident>,
}
