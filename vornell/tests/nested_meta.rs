//! Splitting an attribute's list into nested meta items.

mod support;

use quote::ToTokens;
use support::{compact, diag, span_text, tokens, written};
use vornell::ast::NestedMeta;
use vornell::Error;

/// A short description of an item: `word:PATH`, `list:PATH(TOKENS)`, `nv:PATH=VALUE` or
/// `lit:TEXT`.
fn describe(item: &NestedMeta) -> String {
    match item {
        NestedMeta::Meta(syn::Meta::Path(path)) => {
            format!("word:{}", compact(path.to_token_stream()))
        }
        NestedMeta::Meta(syn::Meta::List(list)) => {
            format!(
                "list:{}({})",
                compact(list.path.to_token_stream()),
                compact(list.tokens.clone())
            )
        }
        NestedMeta::Meta(syn::Meta::NameValue(pair)) => format!(
            "nv:{}={}",
            compact(pair.path.to_token_stream()),
            compact(pair.value.to_token_stream())
        ),
        NestedMeta::Lit(lit) => format!("lit:{}", compact(lit.to_token_stream())),
    }
}

fn items(text: &str) -> Vec<String> {
    let parsed = NestedMeta::parse_meta_list(tokens(text)).expect("a list of items");
    parsed.iter().map(describe).collect()
}

fn parse_failure(text: &str) -> Vec<support::Diagnostic> {
    let error = NestedMeta::parse_meta_list(tokens(text)).expect_err("a parse error");
    written(Error::from(error))
}

#[test]
fn items_parse_in_source_order() {
    let cases: &[(&str, &[&str])] = &[
        ("", &[]),
        (
            "a, b = \"s\", c(d), \"lit\", 5,",
            &["word:a", "nv:b=\"s\"", "list:c(d)", "lit:\"lit\"", "lit:5"],
        ),
        ("::a::b", &["word:::a::b"]),
        ("true", &["lit:true"]),
        ("true = 1", &["nv:true=1"]),
        ("-1", &["lit:-1"]),
        ("-1.5, x", &["lit:-1.5", "word:x"]),
        (
            "type = 1, self, crate::x",
            &["nv:type=1", "word:self", "word:crate::x"],
        ),
        ("x[a], y{b}", &["list:x(a)", "list:y(b)"]),
        ("a = -1, b = 2", &["nv:a=-1", "nv:b=2"]),
    ];
    for (text, expected) in cases {
        assert_eq!(items(text), *expected, "for `{}`", text);
    }
}

#[test]
fn an_item_that_is_neither_a_path_nor_a_literal_is_refused() {
    let cases = [
        (
            "&a",
            diag("expected identifier or literal", Some("1:1-1:2")),
        ),
        (
            "(a)",
            // A group is refused at its open delimiter.
            diag("expected identifier or literal", Some("1:1-1:2")),
        ),
        (
            "a,,b",
            diag("expected identifier or literal", Some("1:3-1:4")),
        ),
        ("a b", diag("expected `,`", Some("1:3-1:4"))),
    ];
    for (text, expected) in cases {
        assert_eq!(parse_failure(text), [expected], "for `{}`", text);
    }
}

#[test]
fn a_leading_path_separator_is_kept() {
    let parsed = NestedMeta::parse_meta_list(tokens("::a::b")).unwrap();
    let [NestedMeta::Meta(syn::Meta::Path(path))] = &parsed[..] else {
        panic!("one word")
    };
    assert!(path.leading_colon.is_some());
    assert_eq!(path.segments.len(), 2);
}

#[test]
fn an_item_prints_back_and_spans_its_tokens() {
    let parsed = NestedMeta::parse_meta_list(tokens("a, key = \"v\", 12")).unwrap();
    let printed: Vec<String> = parsed
        .iter()
        .map(|item| compact(item.to_token_stream()))
        .collect();
    assert_eq!(printed, ["a", "key=\"v\"", "12"]);
    let spans: Vec<Option<String>> = parsed
        .iter()
        .map(|item| span_text(Error::custom("x").with_span(item).span()))
        .collect();
    assert_eq!(
        spans,
        [
            Some("1:1-1:2".into()),
            Some("1:4-1:13".into()),
            Some("1:15-1:17".into())
        ]
    );
}

#[test]
fn the_debug_text_names_the_variant() {
    let parsed = NestedMeta::parse_meta_list(tokens("word, \"lit\"")).unwrap();
    let meta = format!("{:?}", parsed[0]);
    let lit = format!("{:?}", parsed[1]);
    assert!(meta.starts_with("Meta("), "{}", meta);
    assert!(lit.starts_with("Lit(") && lit.ends_with(')'), "{}", lit);
}

#[test]
fn the_export_path_names_the_same_type() {
    let items: Vec<vornell::export::NestedMeta> =
        vornell::export::NestedMeta::parse_meta_list(tokens("a")).unwrap();
    let _: &[vornell::ast::NestedMeta] = &items;
}

/// A value followed by a comma reads as the expression parser reads it; the last value is a
/// literal when it is one whole literal (a negative number included), else an expression.
#[test]
fn a_name_values_value_is_the_same_syntax_in_and_at_the_end_of_a_list() {
    let values = [
        "1",
        "\"s\"",
        "true",
        "false",
        "'c'",
        "1u8",
        "2.5",
        "-1",
        "-2.5",
        "1 + 2",
        "\"a\".len()",
        "true && false",
        "r#true",
        "x",
        "[1]",
    ];
    for value in values {
        let list = NestedMeta::parse_meta_list(tokens(&format!("a = {value}, b = {value}")))
            .expect("a list of items");
        let value_of = |item: &NestedMeta| match item {
            NestedMeta::Meta(syn::Meta::NameValue(pair)) => pair.value.clone(),
            other => panic!("not a name-value item for `{value}`: {}", describe(other)),
        };
        let expression: syn::Expr = syn::parse_str(value).expect("an expression");
        assert_eq!(
            value_of(&list[0]),
            expression,
            "first of two, for `{value}`"
        );
        let last = match syn::parse_str::<syn::Lit>(value) {
            Ok(lit) => syn::Expr::Lit(syn::ExprLit {
                attrs: Vec::new(),
                lit,
            }),
            Err(_) => expression,
        };
        assert_eq!(value_of(&list[1]), last, "last, for `{value}`");
    }
}
