//! Flags, path lists, spanned values, path texts and attribute lists.

mod support;

use support::{diag, meta, only_failure, parse, span_text};
use vornell::util::{parse_attribute_to_meta_list, path_to_string, Flag, PathList, SpannedValue};
use vornell::FromMeta;

#[test]
fn a_flag_is_present_at_its_word() {
    let flag = Flag::from_meta(&meta("flatten")).unwrap();
    assert!(flag.is_present());
    assert_eq!(span_text(flag.span()), Some("1:1-1:8".into()));
    let long = Flag::from_meta(&meta("a::b")).unwrap();
    assert_eq!(span_text(long.span()), Some("1:1-1:5".into()));
}

#[test]
fn a_flag_refuses_what_the_unit_value_refuses() {
    let cases = [
        (
            "flatten = true",
            diag("Unexpected type `bool`", Some("1:11-1:15")),
        ),
        (
            "flatten = \"x\"",
            diag("Unexpected type `string`", Some("1:11-1:14")),
        ),
        (
            "flatten()",
            diag("Unexpected meta-item format `list`", Some("1:1-1:10")),
        ),
        (
            "flatten(=)",
            diag("expected identifier or literal", Some("1:9-1:10")),
        ),
    ];
    for (text, expected) in cases {
        assert_eq!(
            only_failure(Flag::from_meta(&meta(text))),
            expected,
            "for `{}`",
            text
        );
    }
}

#[test]
fn an_absent_flag_is_at_the_call_site() {
    let flag = Flag::default();
    assert!(!flag.is_present());
    assert_eq!(span_text(flag.span()), None);
    assert_eq!(Flag::from_none(), Some(Flag::default()));
    assert!(bool::from(Flag::present()));
    assert_eq!(Flag::from(false), Flag::default());
}

#[test]
fn a_path_list_holds_bare_paths() {
    let list = PathList::from_meta(&meta("attributes(a, b::c, ::d)")).unwrap();
    assert_eq!(list.len(), 3);
    assert_eq!(list.to_strings(), ["a", "b::c", "d"]);
    assert!(PathList::from_meta(&meta("attributes()"))
        .unwrap()
        .is_empty());
    assert!(PathList::default().is_empty());
}

#[test]
fn a_path_list_stops_at_the_first_item_that_is_not_a_word() {
    let cases = [
        (
            "attributes(a, 1, c(d))",
            diag("Unexpected type `non-word`", Some("1:15-1:16")),
        ),
        (
            "attributes(a = 1)",
            diag("Unexpected type `non-word`", Some("1:12-1:17")),
        ),
        (
            "attributes(c(d), 1)",
            diag("Unexpected type `non-word`", Some("1:12-1:16")),
        ),
        (
            "attributes",
            diag("Unexpected meta-item format `word`", Some("1:1-1:11")),
        ),
    ];
    for (text, expected) in cases {
        assert_eq!(
            only_failure(PathList::from_meta(&meta(text))),
            expected,
            "for `{}`",
            text
        );
    }
}

#[test]
fn a_spanned_value_is_at_the_part_it_came_from() {
    let cases = [
        ("skip", true, Some("1:1-1:5")),
        ("skip = false", false, Some("1:8-1:13")),
        ("skip = \"true\"", true, Some("1:8-1:14")),
    ];
    for (text, expected, span) in cases {
        let read = SpannedValue::<bool>::from_meta(&meta(text)).unwrap();
        assert_eq!(*read, expected, "for `{}`", text);
        assert_eq!(span_text(read.span()).as_deref(), span, "for `{}`", text);
    }
    let list = SpannedValue::<vornell::util::PathList>::from_meta(&meta("x(a, b)")).unwrap();
    assert_eq!(span_text(list.span()), Some("1:3-1:7".into()));
    let empty = SpannedValue::<vornell::util::PathList>::from_meta(&meta("x()")).unwrap();
    assert_eq!(span_text(empty.span()), None);
}

#[test]
fn a_spanned_value_fails_as_its_value_fails() {
    let got = only_failure(SpannedValue::<bool>::from_meta(&meta("skip = \"maybe\"")));
    assert_eq!(got, diag("Unknown literal value `maybe`", Some("1:8-1:15")));
    let default = SpannedValue::<bool>::default();
    assert!(!*default);
    assert_eq!(span_text(default.span()), None);
    assert!(SpannedValue::<bool>::from_none().is_none());
    let absent = SpannedValue::<Option<bool>>::from_none().expect("an optional value");
    assert_eq!(absent.into_inner(), None);
}

#[test]
fn path_text_joins_the_segment_identifiers() {
    let cases = [
        ("::a::b::<T>::c", "a::b::c"),
        ("foo", "foo"),
        ("Map<K, V>", "Map"),
        ("r#type::x", "type::x"),
        ("crate::x", "crate::x"),
    ];
    for (text, expected) in cases {
        let path: syn::Path = parse(text);
        assert_eq!(path_to_string(&path), expected, "for `{}`", text);
    }
}

#[test]
fn an_item_name_is_its_path_text() {
    let long = "n".repeat(46);
    let longer = "n".repeat(47);
    let raw_long = format!("r#{}", "n".repeat(45));
    let texts = [
        "foo", "r#type", "a::b", "r#a::r#b", "::a", &long, &longer, &raw_long,
    ];
    for text in texts {
        let item = vornell::ast::NestedMeta::Meta(meta(text));
        let mut errors = vornell::Error::accumulator();
        let (inner, name) = vornell::__private::meta_item(&item, &mut errors).unwrap();
        assert_eq!(
            name.as_str(),
            path_to_string(inner.path()),
            "for `{}`",
            text
        );
        errors.finish().unwrap();
    }
}

#[test]
fn an_attribute_list_is_its_meta_list() {
    let attr: syn::Attribute = parse_attribute("#[my(a = 1, b)]");
    let list = parse_attribute_to_meta_list(&attr).unwrap();
    assert_eq!(path_to_string(&list.path), "my");
    assert_eq!(list.tokens.to_string(), "a = 1 , b");
    let cases = [
        (
            "#[my]",
            diag("Unexpected meta-item format `non-list`", Some("1:1-1:6")),
        ),
        (
            "#[my = \"x\"]",
            diag("Unexpected meta-item format `non-list`", Some("1:1-1:12")),
        ),
    ];
    for (text, expected) in cases {
        let attr = parse_attribute(text);
        assert_eq!(
            only_failure(parse_attribute_to_meta_list(&attr)),
            expected,
            "for `{}`",
            text
        );
    }
}

fn parse_attribute(text: &str) -> syn::Attribute {
    use syn::parse::Parser;
    let attrs = syn::Attribute::parse_outer
        .parse_str(text)
        .expect("one attribute");
    attrs.into_iter().next().expect("one attribute")
}
