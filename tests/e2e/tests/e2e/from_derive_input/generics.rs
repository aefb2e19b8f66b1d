//! Generic options: a type parameter gets the `FromMeta` bound only where a read field uses it.

use std::marker::PhantomData;

use vornell::FromDeriveInput;
use vornell_e2e::input;

/// Implements nothing that attributes could be read into.
#[derive(Debug, Default)]
struct Opaque;

/// `T` is read, `U` only marks a skipped field.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample))]
struct Generic<T, U> {
    value: T,
    #[vornell(default)]
    values: Option<T>,
    #[vornell(skip)]
    marker: PhantomData<U>,
}

#[test]
fn only_the_parameters_of_read_fields_are_bound() {
    // `Opaque` is no `FromMeta`: this compiles only because `U` got no bound.
    let options = Generic::<u16, Opaque>::from_derive_input(&input(
        "#[sample(value = 300, values = 7)] struct S;",
    ))
    .unwrap();
    assert_eq!((options.value, options.values), (300, Some(7)));
    let options =
        Generic::<String, Opaque>::from_derive_input(&input("#[sample(value = \"v\")] struct S;"))
            .unwrap();
    assert_eq!(options.value, "v");
    assert_eq!(options.values, None);
}

/// Lifetimes and where clauses of the options struct are kept.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample))]
struct Borrowing<'a, T>
where
    T: Clone,
{
    #[vornell(skip)]
    borrowed: Option<&'a T>,
    level: u8,
}

#[test]
fn lifetimes_and_where_clauses_are_kept() {
    let options =
        Borrowing::<'static, Opaque2>::from_derive_input(&input("#[sample(level = 4)] struct S;"))
            .unwrap();
    assert_eq!(options.level, 4);
    assert!(options.borrowed.is_none());
}

#[derive(Debug, Clone)]
struct Opaque2;
