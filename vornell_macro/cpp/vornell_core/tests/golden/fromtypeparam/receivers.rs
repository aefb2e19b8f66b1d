// Every receiver of FromTypeParam, declared out of their order, with forwarding of all attributes.
#[vornell(forward_attrs)]
struct Param {
    attrs: Vec<Attribute>,
    default: Option<Type>,
    bounds: Vec<TypeParamBound>,
    ident: Ident,
}
