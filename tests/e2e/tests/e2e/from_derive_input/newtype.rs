//! A newtype options struct delegates to its inner type; only a container post-transform
//! applies on top.

use vornell::FromDeriveInput;
use vornell_e2e::{at, call_site, failure, input};

#[derive(Debug, PartialEq, FromDeriveInput)]
#[vornell(attributes(sample))]
struct Inner {
    level: u8,
}

/// These options would refuse every struct and read nothing; on a newtype they do nothing.
#[derive(Debug, PartialEq, FromDeriveInput)]
#[vornell(attributes(other), supports(enum_any), forward_attrs)]
struct Outer(Inner);

#[derive(Debug, PartialEq, FromDeriveInput)]
#[vornell(map = "Bumped::bump")]
struct Bumped(Inner);

impl Bumped {
    fn bump(self) -> Self {
        Bumped(Inner {
            level: self.0.level + 1,
        })
    }
}

#[test]
fn a_newtype_reads_what_its_inner_type_reads() {
    let di = input("#[sample(level = 2)] #[other(level = 9)] struct S;");
    assert_eq!(
        Outer::from_derive_input(&di).unwrap(),
        Outer(Inner { level: 2 })
    );
    assert_eq!(
        Bumped::from_derive_input(&di).unwrap(),
        Bumped(Inner { level: 3 })
    );
}

#[test]
fn a_newtype_reports_the_errors_of_its_inner_type() {
    let errors = failure(Outer::from_derive_input(&input(
        "#[sample(levl = 2)] struct S;",
    )));
    assert_eq!(
        errors,
        [
            at("Unknown field: `levl`. Did you mean `level`?", "1:10-1:18"),
            call_site("Missing field `level`"),
        ]
    );
}
