//! Named attributes: every attribute named in `attributes(...)` is read into the one record, in
//! input order, and every problem of every attribute is reported together.

use vornell::util::Flag;
use vornell::FromDeriveInput;
use vornell_e2e::{at, call_site, failure, input};

/// The options of a sample macro, read from `#[sample(...)]` and from its alias `#[alias(...)]`.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample, alias))]
struct Sample {
    name: String,
    #[vornell(default)]
    retries: u8,
    #[vornell(multiple, rename = "tag")]
    tags: Vec<String>,
    #[vornell(default)]
    dry_run: bool,
    verbose: Flag,
    prefix: Option<String>,
}

#[test]
fn items_of_every_named_attribute_fill_one_record() {
    let options = Sample::from_derive_input(&input(
        "#[sample(name = \"a\")] #[doc = \"text\"] #[alias(retries = 3, tag = \"x\")] \
         #[sample()] #[sample(tag = \"y\", verbose,)] struct S;",
    ))
    .unwrap();
    assert_eq!(options.name, "a");
    assert_eq!(options.retries, 3);
    assert_eq!(options.tags, ["x", "y"]);
    assert!(!options.dry_run);
    assert!(options.verbose.is_present());
    assert_eq!(options.prefix, None);
}

#[test]
fn absent_optional_values_and_flags_are_no_error() {
    let options = Sample::from_derive_input(&input(
        "#[sample(name = \"a\", dry_run, prefix = \"p\")] struct S;",
    ))
    .unwrap();
    assert!(options.dry_run);
    assert_eq!(options.prefix.as_deref(), Some("p"));
    assert!(!options.verbose.is_present());
    assert!(options.tags.is_empty());
    assert_eq!(options.retries, 0);
}

#[test]
fn a_required_field_that_no_attribute_gives_is_missing() {
    for text in [
        "struct S;",
        "#[sample()] struct S;",
        "#[other(name = \"x\")] #[doc = \"name\"] struct S;",
        "#[sample(retries = 1)] enum E {}",
    ] {
        let errors = failure(Sample::from_derive_input(&input(text)));
        assert_eq!(errors, [call_site("Missing field `name`")], "{}", text);
    }
}

#[test]
fn problems_of_all_attributes_come_together_in_input_order() {
    let error = Sample::from_derive_input(&input(
        "#[sample(name = \"a\", nmae = \"b\")] #[alias(name = \"c\", \"lit\", a::b = 1)] \
         #[sample(tag = \"x\", tag = 1, retries = \"x\")] struct S;",
    ))
    .unwrap_err();
    let locations: Vec<Vec<String>> = error
        .clone()
        .flatten()
        .into_iter()
        .map(|leaf| leaf.locations().to_vec())
        .collect();
    assert_eq!(
        vornell_e2e::diagnostics(error),
        [
            at("Unknown field: `nmae`. Did you mean `name`?", "1:22-1:32"),
            // The first `name` stays; the second is refused, in another attribute.
            at("Duplicate field `name`", "1:43-1:53"),
            at("Unexpected meta-item format `literal`", "1:55-1:60"),
            at("Unknown field: `a::b`", "1:62-1:70"),
            // A conversion error points at the value, and knows which item it came from.
            at("Unexpected type `int`", "1:99-1:100"),
            at("Unexpected type `string`", "1:112-1:115"),
        ]
    );
    let tag = vec!["tag[1]".to_owned()];
    let retries = vec!["retries".to_owned()];
    assert_eq!(locations, [vec![], vec![], vec![], vec![], tag, retries]);
    // Within one attribute too: a repeat, and a flag given a value; the missing field comes last.
    let errors = failure(Sample::from_derive_input(&input(
        "#[sample(retries = 1, retries = 2, verbose = true)] struct S;",
    )));
    assert_eq!(
        errors,
        [
            at("Duplicate field `retries`", "1:23-1:34"),
            at("Unexpected type `bool`", "1:46-1:50"),
            call_site("Missing field `name`"),
        ]
    );
}

#[test]
fn attributes_that_are_no_lists_are_refused_at_the_attribute() {
    let errors = failure(Sample::from_derive_input(&input(
        "#[sample] #[alias = \"x\"] #[sample(name \"a\")] struct S;",
    )));
    assert_eq!(
        errors,
        [
            at("Unexpected meta-item format `non-list`", "1:1-1:10"),
            at("Unexpected meta-item format `non-list`", "1:11-1:25"),
            // The items of a list that does not split are not read at all.
            at("expected `,`", "1:40-1:43"),
            call_site("Missing field `name`"),
        ]
    );
}

#[test]
fn a_list_that_ends_early_is_refused_at_its_closing_delimiter() {
    let errors = failure(Sample::from_derive_input(&input(
        "#[sample(name = )] struct S;",
    )));
    assert_eq!(
        errors,
        [
            at("unexpected end of input, expected an expression", "1:17-1:18"),
            call_site("Missing field `name`"),
        ]
    );
}

#[test]
fn a_failing_item_of_a_multiple_field_is_located_by_its_index() {
    let error = Sample::from_derive_input(&input(
        "#[sample(name = \"n\", tag = \"a\", tag = 2, tag = \"c\")] struct S;",
    ))
    .unwrap_err();
    let leaves: Vec<vornell::Error> = error.clone().flatten().into_iter().collect();
    assert_eq!(leaves.len(), 1);
    assert_eq!(leaves[0].locations(), ["tag[1]"]);
    assert_eq!(leaves[0].to_string(), "Unexpected type `int` at tag[1]");
    assert_eq!(
        vornell_e2e::diagnostics(error),
        [at("Unexpected type `int`", "1:39-1:40")]
    );
}

/// Unknown names are passed over; literals are still refused.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), allow_unknown_fields)]
struct Lenient {
    #[vornell(default)]
    name: String,
}

#[test]
fn allow_unknown_fields_passes_over_unknown_names() {
    let options =
        Lenient::from_derive_input(&input("#[sample(other = 1, name = \"x\", a::b)] struct S;"))
            .unwrap();
    assert_eq!(options.name, "x");
    let errors = failure(Lenient::from_derive_input(&input(
        "#[sample(\"x\", other = 1, name = \"y\")] struct S;",
    )));
    assert_eq!(
        errors,
        [at("Unexpected meta-item format `literal`", "1:10-1:13")]
    );
}

/// Names made by a rename rule, and a field's own name.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), rename_all = "camelCase")]
struct Camel {
    dry_run: bool,
    #[vornell(rename = "n")]
    max_count: u8,
}

#[test]
fn the_container_rename_rule_names_the_items() {
    let options =
        Camel::from_derive_input(&input("#[sample(dryRun = true, n = 2)] struct S;")).unwrap();
    assert!(options.dry_run);
    assert_eq!(options.max_count, 2);
    // Messages name the fields as they are written in attributes.
    let errors = failure(Camel::from_derive_input(&input(
        "#[sample(dry_run = true)] struct S;",
    )));
    assert_eq!(
        errors,
        [
            at(
                "Unknown field: `dry_run`. Did you mean `dryRun`?",
                "1:10-1:24"
            ),
            call_site("Missing field `dryRun`"),
            call_site("Missing field `n`"),
        ]
    );
}
