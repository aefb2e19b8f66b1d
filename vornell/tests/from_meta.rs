//! Reading values from meta items: the provided dispatch and every value type.

mod support;

use quote::ToTokens;
use support::{compact, diag, meta, meta_with_invisible_value, only_failure, Diagnostic};
use vornell::FromMeta;

fn read<T: FromMeta>(text: &str) -> vornell::Result<T> {
    T::from_meta(&meta(text))
}

fn value<T: FromMeta + std::fmt::Debug>(text: &str) -> T {
    read(text).unwrap_or_else(|error| panic!("`{}`: {}", text, error))
}

fn refusal<T: FromMeta + std::fmt::Debug>(text: &str) -> Diagnostic {
    only_failure(read::<T>(text))
}

#[test]
fn bool_reads_words_bools_and_their_strings() {
    let cases = [
        ("skip", true),
        ("skip = true", true),
        ("skip = \"true\"", true),
        ("skip = false", false),
        ("skip = \"false\"", false),
    ];
    for (text, expected) in cases {
        assert_eq!(value::<bool>(text), expected, "for `{}`", text);
    }
}

#[test]
fn refused_forms_point_at_the_innermost_node() {
    let cases: Vec<(&str, Diagnostic)> = vec![
        (
            "skip = \"yes\"",
            diag("Unknown literal value `yes`", Some("1:8-1:13")),
        ),
        (
            "skip = \"True\"",
            diag("Unknown literal value `True`", Some("1:8-1:14")),
        ),
        ("skip = 1", diag("Unexpected type `int`", Some("1:8-1:9"))),
        (
            "skip = 'y'",
            diag("Unexpected type `char`", Some("1:8-1:11")),
        ),
        (
            "skip = b\"x\"",
            diag("Unexpected type `byte string`", Some("1:8-1:12")),
        ),
        (
            "skip = a::b",
            diag("Unexpected type `path`", Some("1:8-1:12")),
        ),
        (
            "skip(x)",
            diag("Unexpected meta-item format `list`", Some("1:1-1:8")),
        ),
        (
            "skip[x]",
            diag("Unexpected meta-item format `list`", Some("1:1-1:8")),
        ),
        (
            "skip{x}",
            diag("Unexpected meta-item format `list`", Some("1:1-1:8")),
        ),
        (
            "skip(=)",
            diag("expected identifier or literal", Some("1:6-1:7")),
        ),
    ];
    for (text, expected) in cases {
        assert_eq!(refusal::<bool>(text), expected, "for `{}`", text);
    }
}

#[test]
fn string_contents_are_the_literal_value_in_every_form() {
    let cases = [
        r#""plain text""#,
        r#""""#,
        r#""a\nb\t\u{e9}\x41""#,
        r#""quoted \" inside""#,
        r#""back\\slash""#,
        "\"line\r\nbreak\"",
        "\"continued \\\n   here\"",
        r#""é ü 漢""#,
        r#"r"raw \n""#,
        r##"r#"raw "quoted""#"##,
        r#""with"suffix"#,
    ];
    for literal in cases {
        let expected = syn::parse_str::<syn::LitStr>(literal).unwrap().value();
        assert_eq!(
            value::<String>(&format!("rename = {}", literal)),
            expected,
            "for `{}`",
            literal
        );
    }
}

#[test]
fn string_reads_only_a_string() {
    assert_eq!(value::<String>("rename = \"a\\nb\""), "a\nb");
    let cases = [
        (
            "rename",
            diag("Unexpected meta-item format `word`", Some("1:1-1:7")),
        ),
        (
            "rename = true",
            diag("Unexpected type `bool`", Some("1:10-1:14")),
        ),
        (
            "rename = b\"x\"",
            diag("Unexpected type `byte string`", Some("1:10-1:14")),
        ),
        (
            "rename = 'c'",
            diag("Unexpected type `char`", Some("1:10-1:13")),
        ),
        (
            "rename(a)",
            diag("Unexpected meta-item format `list`", Some("1:1-1:10")),
        ),
    ];
    for (text, expected) in cases {
        assert_eq!(refusal::<String>(text), expected, "for `{}`", text);
    }
}

#[test]
fn unit_reads_only_a_word() {
    value::<()>("flag");
    assert_eq!(
        refusal::<()>("flag = 1"),
        diag("Unexpected type `int`", Some("1:8-1:9"))
    );
}

#[test]
fn an_invisible_group_behaves_like_its_contents() {
    let cases: [(&str, Result<bool, Diagnostic>); 3] = [
        ("skip = false", Ok(false)),
        (
            "skip = \"yes\"",
            Err(diag("Unknown literal value `yes`", Some("1:8-1:13"))),
        ),
        (
            "skip = a",
            Err(diag("Unexpected type `path`", Some("1:8-1:9"))),
        ),
    ];
    for (text, expected) in cases {
        let got = bool::from_meta(&meta_with_invisible_value(text)).map_err(|e| {
            let mut all = support::written(e);
            all.remove(0)
        });
        assert_eq!(got, expected, "for `{}`", text);
    }
    let path = syn::Path::from_meta(&meta_with_invisible_value("with = a::b")).unwrap();
    assert_eq!(compact(path.to_token_stream()), "a::b");
}

#[test]
fn path_reads_a_path_or_a_string_holding_one() {
    let cases = [
        ("with = a::b", "a::b"),
        ("with = \"a::b\"", "a::b"),
        ("with = \"::a::b<T>\"", "::a::b<T>"),
        // The qualified self is not part of the path.
        ("with = <T as Trait>::f", "Trait::f"),
    ];
    for (text, expected) in cases {
        let path: syn::Path = value(text);
        assert_eq!(compact(path.to_token_stream()), expected, "for `{}`", text);
    }
    let from_string: syn::Path = value("with = \"a::b\"");
    for segment in &from_string.segments {
        assert_eq!(
            support::span_text(segment.ident.span()),
            Some("1:8-1:14".into())
        );
    }
    let refusals = [
        (
            "with = \"not a path\"",
            diag("Unknown literal value `not a path`", Some("1:8-1:20")),
        ),
        ("with = 5", diag("Unexpected type `int`", Some("1:8-1:9"))),
        (
            "with = -f",
            diag("Unexpected type `unary`", Some("1:8-1:10")),
        ),
        (
            "with",
            diag("Unexpected meta-item format `word`", Some("1:1-1:5")),
        ),
    ];
    for (text, expected) in refusals {
        assert_eq!(refusal::<syn::Path>(text), expected, "for `{}`", text);
    }
}

#[test]
fn where_predicates_read_a_string_without_the_keyword() {
    let predicates: Vec<syn::WherePredicate> = value("bound = \"T: Clone, U: Copy\"");
    let printed: Vec<String> = predicates
        .iter()
        .map(|p| compact(p.to_token_stream()))
        .collect();
    assert_eq!(printed, ["T:Clone", "U:Copy"]);
    assert!(value::<Vec<syn::WherePredicate>>("bound = \"\"").is_empty());
    assert_eq!(
        refusal::<Vec<syn::WherePredicate>>("bound = \"T Clone\""),
        diag("Unknown literal value `where T Clone`", Some("1:9-1:18"))
    );
    assert_eq!(
        refusal::<Vec<syn::WherePredicate>>("bound = 3"),
        diag("Unexpected type `int`", Some("1:9-1:10"))
    );
    let clause: syn::WhereClause = value("w = \"where T: Send\"");
    assert_eq!(clause.predicates.len(), 1);
}

#[test]
fn option_wraps_the_value_and_fails_as_the_value_fails() {
    assert_eq!(value::<Option<bool>>("skip = false"), Some(false));
    assert_eq!(
        refusal::<Option<bool>>("skip = 1"),
        refusal::<bool>("skip = 1")
    );
    assert_eq!(<Option<bool>>::from_none(), Some(None));
    assert_eq!(<bool>::from_none(), None);
    assert_eq!(
        <Option<String>>::from_string("x").unwrap(),
        Some("x".to_owned())
    );
    assert_eq!(<Option<()>>::from_word().unwrap(), Some(()));
}

#[test]
fn integers_read_integer_literals_in_range() {
    assert_eq!(value::<u8>("n = 255"), 255);
    assert_eq!(value::<i8>("n = -128"), -128);
    assert_eq!(value::<u64>("n = 0x10"), 16);
    assert_eq!(value::<usize>("n = 1_000usize"), 1000);
    assert_eq!(
        value::<i128>("n = -170141183460469231731687303715884105728"),
        i128::MIN
    );
    assert_eq!(
        value::<u128>("n = 340282366920938463463374607431768211455"),
        u128::MAX
    );
    assert_eq!(value::<u32>("n = -0"), 0);
    let cases = [
        (
            "n = 256",
            diag("number too large to fit in target type", Some("1:5-1:8")),
        ),
        (
            "n = -1",
            diag("number too small to fit in target type", Some("1:5-1:7")),
        ),
        ("n = 1.5", diag("Unexpected type `float`", Some("1:5-1:8"))),
        (
            "n = \"5\"",
            diag("Unexpected type `string`", Some("1:5-1:8")),
        ),
        (
            "n",
            diag("Unexpected meta-item format `word`", Some("1:1-1:2")),
        ),
    ];
    for (text, expected) in cases {
        assert_eq!(refusal::<u8>(text), expected, "for `{}`", text);
    }
    assert_eq!(
        refusal::<i8>("n = -129"),
        diag("number too small to fit in target type", Some("1:5-1:9"))
    );
}

#[test]
fn a_negative_number_inside_a_list_is_read_like_a_literal() {
    // Inside a list the value is followed by more tokens, so it is a negation, not a literal.
    let items =
        vornell::ast::NestedMeta::parse_meta_list(support::tokens("a = -5, b = 1")).unwrap();
    let vornell::ast::NestedMeta::Meta(first) = &items[0] else {
        panic!("a meta item")
    };
    assert!(
        matches!(first, syn::Meta::NameValue(pair) if matches!(pair.value, syn::Expr::Unary(_)))
    );
    assert_eq!(i32::from_meta(first).unwrap(), -5);
    assert_eq!(f64::from_meta(first).unwrap(), -5.0);
    let refused = only_failure(u32::from_meta(first));
    assert_eq!(
        refused,
        diag("number too small to fit in target type", Some("1:5-1:7"))
    );
}

#[test]
fn floats_read_float_and_integer_literals() {
    assert_eq!(value::<f64>("x = 1.5"), 1.5);
    assert_eq!(value::<f64>("x = 2"), 2.0);
    assert_eq!(value::<f32>("x = -0.25f32"), -0.25);
    assert_eq!(value::<f64>("x = 1e3"), 1000.0);
    assert_eq!(value::<f32>("x = 2f32"), 2.0);
    assert_eq!(
        refusal::<f32>("x = 1e40"),
        diag("number too large to fit in target type", Some("1:5-1:9"))
    );
    assert_eq!(
        refusal::<f64>("x = true"),
        diag("Unexpected type `bool`", Some("1:5-1:9"))
    );
}

#[test]
fn char_reads_a_char_literal() {
    assert_eq!(value::<char>("c = 'x'"), 'x');
    assert_eq!(
        refusal::<char>("c = \"x\""),
        diag("Unexpected type `string`", Some("1:5-1:8"))
    );
}

#[test]
fn ident_reads_one_identifier() {
    assert_eq!(value::<syn::Ident>("name = foo").to_string(), "foo");
    assert_eq!(value::<syn::Ident>("name = \"bar\"").to_string(), "bar");
    let cases = [
        (
            "name = a::b",
            diag("Unexpected type `path`", Some("1:8-1:12")),
        ),
        (
            "name = \"a b\"",
            diag("Unknown literal value `a b`", Some("1:8-1:13")),
        ),
        ("name = 1", diag("Unexpected type `int`", Some("1:8-1:9"))),
    ];
    for (text, expected) in cases {
        assert_eq!(refusal::<syn::Ident>(text), expected, "for `{}`", text);
    }
}

#[test]
fn expr_reads_any_expression_and_parses_strings() {
    let cases = [
        ("e = a + b", "a+b"),
        ("e = \"a + b\"", "a+b"),
        ("e = 5", "5"),
        ("e = f(x)", "f(x)"),
    ];
    for (text, expected) in cases {
        let expr: syn::Expr = value(text);
        assert_eq!(compact(expr.to_token_stream()), expected, "for `{}`", text);
    }
    assert_eq!(
        refusal::<syn::Expr>("e = \"a +\""),
        diag("Unknown literal value `a +`", Some("1:5-1:10"))
    );
    assert_eq!(
        refusal::<syn::Expr>("e"),
        diag("Unexpected meta-item format `word`", Some("1:1-1:2"))
    );
}

#[test]
fn type_reads_a_string_or_a_path() {
    let cases = [
        ("ty = \"Vec<u8>\"", "Vec<u8>"),
        ("ty = u8", "u8"),
        ("ty = \"&'a str\"", "&'astr"),
    ];
    for (text, expected) in cases {
        let ty: syn::Type = value(text);
        assert_eq!(compact(ty.to_token_stream()), expected, "for `{}`", text);
    }
    assert_eq!(
        refusal::<syn::Type>("ty = \"Vec<\""),
        diag("Unknown literal value `Vec<`", Some("1:6-1:12"))
    );
    assert_eq!(
        refusal::<syn::Type>("ty = 1"),
        diag("Unexpected type `int`", Some("1:6-1:7"))
    );
}

#[test]
fn literals_read_as_written() {
    assert!(matches!(value::<syn::Lit>("l = 1.5"), syn::Lit::Float(_)));
    assert!(matches!(value::<syn::Lit>("l = b'x'"), syn::Lit::Byte(_)));
    assert_eq!(value::<syn::LitStr>("l = \"s\"").value(), "s");
    assert_eq!(value::<syn::LitInt>("l = 7").base10_digits(), "7");
    assert!(value::<syn::LitBool>("l = true").value);
    assert_eq!(value::<syn::LitFloat>("l = 1.0f64").suffix(), "f64");
    assert_eq!(
        refusal::<syn::LitInt>("l = 1.5"),
        diag("Unexpected type `float`", Some("1:5-1:8"))
    );
    assert_eq!(
        refusal::<syn::LitStr>("l = 1"),
        diag("Unexpected type `int`", Some("1:5-1:6"))
    );
    assert_eq!(
        refusal::<syn::LitInt>("l = \"1\""),
        diag("Unexpected type `string`", Some("1:5-1:8"))
    );
    assert_eq!(
        refusal::<syn::Lit>("l = a"),
        diag("Unexpected type `path`", Some("1:5-1:6"))
    );
}

/// A type that spans its own errors keeps those spans through the provided dispatch.
#[derive(Debug)]
struct SpansItself;

impl FromMeta for SpansItself {
    fn from_string(_: &str) -> vornell::Result<Self> {
        let elsewhere = meta("elsewhere");
        Err(vornell::Error::custom("own").with_span(&elsewhere))
    }
}

#[test]
fn an_error_that_already_has_a_span_keeps_it() {
    let got = refusal::<SpansItself>("x = \"a\"");
    assert_eq!(got, diag("own", Some("1:1-1:10")));
}

#[test]
fn the_provided_operations_report_their_form() {
    struct Nothing;
    impl FromMeta for Nothing {}
    let messages = [
        (
            Nothing::from_word().err(),
            "Unexpected meta-item format `word`",
        ),
        (
            Nothing::from_list(&[]).err(),
            "Unexpected meta-item format `list`",
        ),
        (Nothing::from_char('c').err(), "Unexpected type `char`"),
        (Nothing::from_string("s").err(), "Unexpected type `string`"),
        (Nothing::from_bool(true).err(), "Unexpected type `bool`"),
    ];
    for (error, message) in messages {
        let error = error.expect("an error");
        assert_eq!(error.to_string(), message);
        assert!(!error.has_span());
    }
    assert!(Nothing::from_none().is_none());
}
