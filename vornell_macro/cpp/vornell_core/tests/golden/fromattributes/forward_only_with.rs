// Only `doc` is forwarded, through the receiver's `with` function; `opts` is read, never
// forwarded, even though the filter names it too.
#[vornell(attributes(opts), forward_attrs(doc, opts))]
struct Opts {
    #[vornell(with = collect_docs)]
    attrs: Docs,
}
