//! Defaults of fields and of the container, `skip`, `from_ident`, `flatten` and the
//! post-transforms `map` and `and_then`.

use vornell::ast::NestedMeta;
use vornell::util::path_to_string;
use vornell::{Error, FromDeriveInput, FromMeta};
use vornell_e2e::{at, call_site, failure, input};

fn default_limit() -> u32 {
    64
}

fn default_name() -> String {
    "unnamed".to_owned()
}

fn default_tags() -> Vec<String> {
    vec!["base".to_owned()]
}

/// Every kind of field default.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample))]
struct Defaults {
    #[vornell(default)]
    retries: u8,
    #[vornell(default = default_limit)]
    limit: u32,
    #[vornell(default = "default_name")]
    name: String,
    #[vornell(skip)]
    cache: Vec<u8>,
    #[vornell(multiple, default = "default_tags")]
    tags: Vec<String>,
}

#[test]
fn absent_fields_take_their_defaults() {
    let options = Defaults::from_derive_input(&input("struct S;")).unwrap();
    assert_eq!(options.retries, 0);
    assert_eq!(options.limit, 64);
    assert_eq!(options.name, "unnamed");
    assert!(options.cache.is_empty());
    assert_eq!(options.tags, ["base"]);
}

#[test]
fn given_values_replace_the_defaults() {
    let options = Defaults::from_derive_input(&input(
        "#[sample(retries = 2, limit = 8, name = \"n\", tags = \"a\", tags = \"b\")] struct S;",
    ))
    .unwrap();
    assert_eq!(
        (options.retries, options.limit, options.name.as_str()),
        (2, 8, "n")
    );
    assert_eq!(options.tags, ["a", "b"]);
}

#[test]
fn a_skipped_field_is_no_name_in_attributes() {
    let errors = failure(Defaults::from_derive_input(&input(
        "#[sample(cache = 1)] struct S;",
    )));
    assert_eq!(errors, [at("Unknown field: `cache`", "1:10-1:19")]);
}

/// A container default, from which the fields without a default of their own take their value.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), default)]
struct Settings {
    level: u8,
    label: String,
    #[vornell(default = "seven")]
    other: u8,
}

impl Default for Settings {
    fn default() -> Self {
        Settings {
            level: 3,
            label: "base".to_owned(),
            other: 1,
        }
    }
}

fn seven() -> u8 {
    7
}

/// A container default made by a function of its own.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), default = "Limits::standard")]
struct Limits {
    low: u8,
    high: u8,
}

impl Limits {
    fn standard() -> Self {
        Limits { low: 1, high: 10 }
    }
}

#[test]
fn fields_inherit_the_container_default() {
    let settings = Settings::from_derive_input(&input("#[sample(level = 9)] struct S;")).unwrap();
    assert_eq!(settings.level, 9);
    assert_eq!(settings.label, "base");
    // A field's own default comes before the container's.
    assert_eq!(settings.other, 7);
    let limits = Limits::from_derive_input(&input("#[sample(high = 20)] struct S;")).unwrap();
    assert_eq!((limits.low, limits.high), (1, 20));
}

/// A container default that must not be built for input with errors.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), default = "Strict::never")]
struct Strict {
    level: u8,
}

impl Strict {
    fn never() -> Self {
        panic!("the default is built only for input without errors")
    }
}

#[test]
fn the_default_is_built_only_after_the_errors_are_checked() {
    let errors = failure(Strict::from_derive_input(&input(
        "#[sample(levle = 1)] struct S;",
    )));
    assert_eq!(
        errors,
        [at(
            "Unknown field: `levle`. Did you mean `level`?",
            "1:10-1:19"
        )]
    );
}

/// `from_ident`: the container default is made from the declaration's identifier.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), from_ident)]
struct Named {
    ident: syn::Ident,
    label: String,
    #[vornell(default)]
    level: u8,
}

impl From<syn::Ident> for Named {
    fn from(ident: syn::Ident) -> Self {
        Named {
            label: ident.to_string().to_lowercase(),
            ident,
            level: 5,
        }
    }
}

#[test]
fn from_ident_makes_the_default_from_the_identifier() {
    let named = Named::from_derive_input(&input("struct Widget;")).unwrap();
    assert_eq!(named.ident, "Widget");
    assert_eq!(named.label, "widget");
    assert_eq!(named.level, 0);
    let named =
        Named::from_derive_input(&input("#[sample(label = \"x\")] struct Widget;")).unwrap();
    assert_eq!(named.label, "x");
}

/// Post-transforms of the container and of fields.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample), and_then = "Range::validate")]
struct Range {
    low: u8,
    #[vornell(map = "plus_one")]
    high: u8,
    #[vornell(default, map = "String::into_boxed_str")]
    label: Box<str>,
}

fn plus_one(value: u8) -> u8 {
    value.saturating_add(1)
}

impl Range {
    fn validate(self) -> vornell::Result<Self> {
        if self.low > self.high {
            Err(Error::custom("`low` is above `high`"))
        } else {
            Ok(self)
        }
    }
}

/// A container default beside a check of the whole record, named by a path through `Self`.
#[derive(Debug, Default, FromDeriveInput)]
#[vornell(attributes(sample), default, and_then = Self::ordered)]
struct Ordered {
    low: u8,
    #[vornell(default = "Ordered::top")]
    high: u8,
}

impl Ordered {
    fn top() -> u8 {
        255
    }

    fn ordered(self) -> vornell::Result<Self> {
        if self.low > self.high {
            return Err(Error::custom("low above high"));
        }
        Ok(self)
    }
}

#[derive(Debug, PartialEq, FromDeriveInput)]
#[vornell(attributes(sample), map = "Label::upper")]
struct Label {
    text: String,
}

impl Label {
    fn upper(self) -> Self {
        Label {
            text: self.text.to_uppercase(),
        }
    }
}

#[test]
fn post_transforms_apply_to_the_value_and_to_the_record() {
    let range = Range::from_derive_input(&input(
        "#[sample(low = 1, high = 2, label = \"r\")] struct S;",
    ))
    .unwrap();
    assert_eq!((range.low, range.high, &*range.label), (1, 3, "r"));
    let errors = failure(Range::from_derive_input(&input(
        "#[sample(low = 5, high = 2)] struct S;",
    )));
    assert_eq!(errors, [call_site("`low` is above `high`")]);
    let label = Label::from_derive_input(&input("#[sample(text = \"loud\")] struct S;")).unwrap();
    assert_eq!(label.text, "LOUD");
    let ordered = Ordered::from_derive_input(&input("struct S;")).unwrap();
    assert_eq!((ordered.low, ordered.high), (0, 255));
    let ordered = Ordered::from_derive_input(&input("#[sample(low = 7)] struct S;")).unwrap();
    assert_eq!((ordered.low, ordered.high), (7, 255));
    let errors = failure(Ordered::from_derive_input(&input(
        "#[sample(low = 9, high = 3)] struct S;",
    )));
    assert_eq!(errors, [call_site("low above high")]);
}

/// Leftover items of a flattened field: `color = "..."` pairs.
#[derive(Debug, Default, PartialEq)]
struct Colors(Vec<String>);

impl FromMeta for Colors {
    fn from_list(items: &[NestedMeta]) -> vornell::Result<Self> {
        let mut errors = Error::accumulator();
        let mut colors = Vec::new();
        for item in items {
            let NestedMeta::Meta(meta) = item else {
                continue;
            };
            let name = path_to_string(meta.path());
            if name == "color" {
                colors.extend(errors.handle(String::from_meta(meta)));
            } else {
                errors.push(Error::unknown_field_with_alts(&name, &["color"]).with_span(meta));
            }
        }
        errors.finish_with(Colors(colors))
    }
}

/// Leftover items of any form, kept as their paths.
#[derive(Debug, Default)]
struct Rest(Vec<String>);

impl FromMeta for Rest {
    fn from_list(items: &[NestedMeta]) -> vornell::Result<Self> {
        let mut names = Vec::new();
        for item in items {
            match item {
                NestedMeta::Meta(meta) => names.push(path_to_string(meta.path())),
                NestedMeta::Lit(lit) => return Err(Error::unexpected_lit_type(lit)),
            }
        }
        Ok(Rest(names))
    }
}

#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample))]
struct Collected {
    name: String,
    #[vornell(flatten)]
    rest: Rest,
}

/// A flattened field gets every item that no other field takes.
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(sample))]
struct Painted {
    #[vornell(default)]
    level: u8,
    #[vornell(flatten)]
    colors: Colors,
}

#[test]
fn a_flattened_field_reads_the_leftover_items() {
    let painted = Painted::from_derive_input(&input(
        "#[sample(color = \"red\", level = 1)] #[sample(color = \"blue\")] struct S;",
    ))
    .unwrap();
    assert_eq!(painted.level, 1);
    assert_eq!(painted.colors, Colors(vec!["red".into(), "blue".into()]));
    // Words and paths of several segments are leftovers too.
    let collected = Collected::from_derive_input(&input(
        "#[sample(a, name = \"n\", b::c = 1)] struct S;",
    ))
    .unwrap();
    assert_eq!(collected.name, "n");
    assert_eq!(collected.rest.0, ["a", "b::c"]);
    // An item unknown to both is refused with a suggestion among the siblings' names too.
    let errors = failure(Painted::from_derive_input(&input(
        "#[sample(levl = 1)] struct S;",
    )));
    assert_eq!(
        errors,
        [at(
            "Unknown field: `levl`. Did you mean `level`?",
            "1:10-1:18"
        )]
    );
}
