// Receivers stand in the order ident, generics, vis, attrs, data before the field
// initializers, whatever their order in the struct.
#[vornell(forward_attrs)]
struct Opts {
    data: ast::Data<(), ()>,
    attrs: Vec<Attribute>,
    vis: Visibility,
    count: u32,
    ident: Ident,
    generics: Generics,
}
