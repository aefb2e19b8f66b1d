// Only the listed attributes are forwarded, through the receiver's `with` function.
#[vornell(attributes(my_attr), forward_attrs(doc, allow))]
struct Opts {
    #[vornell(with = collect_docs)]
    attrs: Docs,
    flag: bool,
}
