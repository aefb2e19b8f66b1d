// The parameters the fields use are bounded by FromMeta, not by FromAttributes.
#[vornell(attributes(opts))]
struct Opts<T, U> where U: Default {
    value: T,
    #[vornell(skip)]
    cache: U,
}
