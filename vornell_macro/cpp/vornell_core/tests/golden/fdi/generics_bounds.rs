// Only the type parameters that parsed fields mention are bounded; lifetimes,
// const parameters and the where clause stay as written.
#[vornell(attributes(foo))]
struct Opts<'a, T: Clone, U, V, W, const N: usize>
where
    U: Copy,
{
    value: T,
    #[vornell(skip)]
    skipped: V,
    generics: W,
    text: &'a str,
    list: [u8; N],
    other: Option<Vec<T>>,
}
