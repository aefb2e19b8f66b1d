//! The error record: kinds and texts, spans, multiple errors, locations, writing out.

mod support;

use proc_macro2::Span;
use support::{diag, meta, panic_text, parse, span_text, written};
use vornell::error::ErrorKind;
use vornell::Error;

#[test]
fn every_kind_displays_its_message() {
    let path: syn::Path = parse("::a::b::<T>::c");
    let cases: Vec<(Error, &str)> = vec![
        (Error::custom("plain text"), "plain text"),
        (Error::custom(String::from("owned")), "owned"),
        (Error::duplicate_field("name"), "Duplicate field `name`"),
        (
            Error::duplicate_field_path(&path),
            "Duplicate field `a::b::c`",
        ),
        (Error::missing_field("name"), "Missing field `name`"),
        (Error::unknown_field("nmae"), "Unknown field: `nmae`"),
        (Error::unknown_field_path(&path), "Unknown field: `a::b::c`"),
        (Error::unsupported_shape("enum"), "Unsupported shape `enum`"),
        (
            Error::unsupported_shape_with_expected("enum", &"struct with named fields"),
            "Unsupported shape `enum`. Expected struct with named fields.",
        ),
        (
            Error::unsupported_format("list"),
            "Unexpected meta-item format `list`",
        ),
        (Error::unexpected_type("bool"), "Unexpected type `bool`"),
        (Error::unknown_value("yes"), "Unknown literal value `yes`"),
        (
            Error::too_few_items(1),
            "Too few items: Expected at least 1",
        ),
        (
            Error::too_many_items(12),
            "Too many items: Expected no more than 12",
        ),
    ];
    for (error, message) in cases {
        assert_eq!(error.to_string(), message);
        assert!(!error.has_span(), "{} has a span", message);
        assert!(error.locations().is_empty());
    }
}

#[test]
fn custom_error_of_a_parse_error_takes_its_first_message() {
    let mut parse_error = syn::Error::new(Span::call_site(), "first");
    parse_error.combine(syn::Error::new(Span::call_site(), "second"));
    assert_eq!(Error::custom(parse_error).to_string(), "first");
}

#[test]
fn unknown_field_suggests_only_close_alternatives() {
    let cases = [
        (
            "wit",
            &["with"][..],
            "Unknown field: `wit`. Did you mean `with`?",
        ),
        ("w", &["with"], "Unknown field: `w`"),
        ("skip", &["with"], "Unknown field: `skip`"),
        ("nmae", &[], "Unknown field: `nmae`"),
        // Equal scores: the earlier alternative wins.
        (
            "ab",
            &["abc", "abd"],
            "Unknown field: `ab`. Did you mean `abc`?",
        ),
        (
            "colour",
            &["size", "color", "colors"],
            "Unknown field: `colour`. Did you mean `color`?",
        ),
    ];
    for (name, alternatives, message) in cases {
        assert_eq!(
            Error::unknown_field_with_alts(name, alternatives).to_string(),
            message
        );
    }
    let path: syn::Path = parse("wiht");
    let error = Error::unknown_field_path_with_alts(&path, &["with"]);
    assert_eq!(
        error.to_string(),
        "Unknown field: `wiht`. Did you mean `with`?"
    );
    let ErrorKind::UnknownField(field) = error.kind() else {
        panic!("not an unknown field")
    };
    assert_eq!((field.name(), field.did_you_mean()), ("wiht", Some("with")));
}

#[test]
fn sibling_alternatives_join_the_suggestion_of_every_unknown_field_inside() {
    let error = Error::multiple(vec![
        Error::unknown_field("colr"),
        Error::unknown_field_with_alts("sise", &["size"]),
        Error::custom("other"),
    ])
    .add_sibling_alts_for_unknown_field(&["color", "sizes"]);
    let texts: Vec<String> = error.into_iter().map(|e| e.to_string()).collect();
    assert_eq!(
        texts,
        [
            "Unknown field: `colr`. Did you mean `color`?",
            // "size" scores higher than "sizes" and stays.
            "Unknown field: `sise`. Did you mean `size`?",
            "other",
        ]
    );
    let better = Error::unknown_field_with_alts("colour", &["cool"])
        .add_sibling_alts_for_unknown_field(&["colours"]);
    assert_eq!(
        better.to_string(),
        "Unknown field: `colour`. Did you mean `colours`?"
    );
    let unchanged = Error::unknown_field("x").add_sibling_alts_for_unknown_field::<&str>(&[]);
    assert_eq!(unchanged.to_string(), "Unknown field: `x`");
}

#[test]
fn expression_kinds_are_named_at_the_expression() {
    let cases = [
        ("[1, 2]", "array"),
        ("a = b", "assign"),
        ("async {}", "async"),
        ("f.await", "await"),
        ("a + b", "binary"),
        ("{ 1 }", "block"),
        ("break", "break"),
        ("f(x)", "call"),
        ("x as u8", "cast"),
        ("|x| x", "closure"),
        ("const { 1 }", "const"),
        ("continue", "continue"),
        ("a.b", "field"),
        ("for x in y {}", "for_loop"),
        ("if a {}", "if"),
        ("a[0]", "index"),
        ("_", "infer"),
        ("let x = y", "let"),
        ("1", "lit"),
        ("loop {}", "loop"),
        ("m!()", "macro"),
        ("match x {}", "match"),
        ("a.f()", "method_call"),
        ("(a)", "paren"),
        ("a::b", "path"),
        ("a..b", "range"),
        ("&a", "reference"),
        ("[0; 3]", "repeat"),
        ("return", "return"),
        ("S { a: 1 }", "struct"),
        ("f()?", "try"),
        ("try {}", "try_block"),
        ("(a, b)", "tuple"),
        ("-a", "unary"),
        ("unsafe {}", "unsafe"),
        ("while a {}", "while"),
        ("yield", "yield"),
        ("&raw const x", "unknown"),
    ];
    for (text, kind) in cases {
        let expr: syn::Expr = parse(text);
        let error = Error::unexpected_expr_type(&expr);
        assert_eq!(
            error.to_string(),
            format!("Unexpected type `{}`", kind),
            "for `{}`",
            text
        );
        let expected_end = 1 + text.chars().count();
        assert_eq!(
            span_text(error.span()),
            Some(format!("1:1-1:{}", expected_end)),
            "for `{}`",
            text
        );
    }
}

#[test]
fn literal_kinds_are_named_at_the_literal() {
    let cases = [
        ("\"s\"", "string"),
        ("b\"s\"", "byte string"),
        ("b's'", "byte"),
        ("'s'", "char"),
        ("1", "int"),
        ("1.5", "float"),
        // The syntax-tree library reads `1f32` as an integer with a suffix.
        ("1f32", "int"),
        ("1u8", "int"),
        ("true", "bool"),
        ("c\"s\"", "unknown"),
    ];
    for (text, kind) in cases {
        let lit: syn::Lit = parse(text);
        let error = Error::unexpected_lit_type(&lit);
        assert_eq!(error.to_string(), format!("Unexpected type `{}`", kind));
        assert_eq!(
            span_text(error.span()),
            Some(format!("1:1-1:{}", 1 + text.len()))
        );
    }
}

#[test]
fn unknown_string_value_shows_the_unescaped_value_at_the_string() {
    let lit: syn::LitStr = parse(r#""a\tb""#);
    let error = Error::unknown_lit_str_value(&lit);
    assert_eq!(error.to_string(), "Unknown literal value `a\tb`");
    assert_eq!(span_text(error.span()), Some("1:1-1:7".to_owned()));
}

#[test]
fn the_first_span_given_wins() {
    let first = meta("first");
    let second = meta("second(x)");
    let error = Error::unsupported_format("list")
        .with_span(&first)
        .with_span(&second);
    assert_eq!(span_text(error.span()), Some("1:1-1:6".to_owned()));
    assert!(error.has_span());
    assert!(error.explicit_span().is_some());

    let unspanned = Error::custom("x");
    assert!(unspanned.explicit_span().is_none());
    assert!(span_text(unspanned.span()).is_none(), "the call site");
}

#[test]
fn a_bare_span_and_nested_references_place_an_error() {
    let item = meta("name = 1");
    let inner: &syn::Meta = &item;
    let by_span = Error::custom("x").with_span(&item.path().segments[0].ident.span());
    assert_eq!(span_text(by_span.span()), Some("1:1-1:5".to_owned()));
    let by_double_reference = Error::custom("x").with_span(&inner);
    assert_eq!(
        span_text(by_double_reference.span()),
        Some("1:1-1:9".to_owned())
    );
}

/// A node of the test's own, placed through its tokens.
struct Own(syn::Meta);

impl quote::ToTokens for Own {
    fn to_tokens(&self, tokens: &mut proc_macro2::TokenStream) {
        self.0.to_tokens(tokens);
    }
}

// Generated code hands over the node itself, a reference to it and a reference to that
// reference; no form may draw a lint on the user's crate, so none is allowed here either.
#[test]
fn every_way_of_handing_over_a_node_places_the_error_at_it() {
    let item = meta("name = 1");
    let inner: &syn::Meta = &item;
    let nested: vornell::ast::NestedMeta = parse("name = 1");
    let nested_ref = &nested;
    let boxed = Box::new(item.clone());
    let list: syn::punctuated::Punctuated<syn::Ident, syn::Token![,]> =
        syn::parse::Parser::parse_str(syn::punctuated::Punctuated::parse_terminated, "a, bc")
            .expect("identifiers");
    let own = Own(item.clone());
    let keyword: syn::Token![struct] = parse("struct");
    let x = || Error::custom("x");
    let at_the_item = [
        ("&node", x().with_span(&item)),
        ("reference", x().with_span(inner)),
        ("&reference", x().with_span(&inner)),
        ("nested meta", x().with_span(nested_ref)),
        ("&nested meta", x().with_span(&nested_ref)),
        ("box", x().with_span(&boxed)),
        ("some", x().with_span(&Some(inner))),
        ("own node", x().with_span(&own as &dyn quote::ToTokens)),
    ];
    for (form, error) in at_the_item {
        assert_eq!(
            span_text(error.span()).as_deref(),
            Some("1:1-1:9"),
            "{}",
            form
        );
    }
    let none = x().with_span(&None::<syn::Meta>);
    assert!(
        none.has_span() && span_text(none.span()).is_none(),
        "the call site"
    );
    assert_eq!(
        span_text(x().with_span(&list).span()).as_deref(),
        Some("1:1-1:6")
    );
    assert_eq!(
        span_text(x().with_span(&keyword).span()).as_deref(),
        Some("1:1-1:7")
    );
}

#[test]
fn multiple_of_one_error_is_that_error() {
    let item = meta("a");
    let error = Error::multiple(vec![Error::custom("only").with_span(&item)]);
    assert!(matches!(error.kind(), ErrorKind::Custom(_)));
    assert_eq!(span_text(error.span()), Some("1:1-1:2".to_owned()));
    assert_eq!(error.len(), 1);
}

#[test]
fn multiple_of_several_errors_lists_them() {
    let error = Error::multiple(vec![
        Error::custom("a"),
        Error::custom("b"),
        Error::custom("c"),
    ]);
    assert_eq!(error.to_string(), "Multiple errors: (a, b, c)");
    assert_eq!(error.len(), 3);
    assert!(!error.has_span());
}

#[test]
fn multiple_of_no_errors_panics() {
    assert_eq!(
        panic_text(|| Error::multiple(vec![])),
        "Can't deal with 0 errors"
    );
}

// The location of a repeated field is passed as `&format!(..)`, as derived code reads it.
#[allow(clippy::needless_borrows_for_generic_args)]
#[test]
fn locations_follow_the_message() {
    let error = Error::unknown_field("x").at("b").at("a");
    assert_eq!(error.to_string(), "Unknown field: `x` at a/b");
    assert_eq!(error.locations(), ["a", "b"]);
    let prepended = Error::custom("m")
        .at("c")
        .prepend_at(vec!["a".into(), "b".into()]);
    assert_eq!(prepended.locations(), ["a", "b", "c"]);
    assert_eq!(Error::custom("m").prepend_at(vec![]).to_string(), "m");
    assert_eq!(
        Error::custom("m")
            .at(&format!("{}[{}]", "items", 1))
            .to_string(),
        "m at items[1]"
    );
}

#[test]
fn flatten_gives_the_leaves_depth_first_with_their_ancestors_locations() {
    let tree = Error::multiple(vec![
        Error::custom("e1"),
        Error::multiple(vec![Error::custom("e2").at("q"), Error::custom("e3")]).at("inner"),
    ])
    .at("outer");
    assert_eq!(tree.len(), 3);
    let flat = tree.flatten();
    let leaves: Vec<String> = flat.into_iter().map(|e| e.to_string()).collect();
    assert_eq!(
        leaves,
        ["e1 at outer", "e2 at outer/inner/q", "e3 at outer/inner"]
    );
    assert_eq!(Error::custom("leaf").flatten().to_string(), "leaf");
}

#[test]
fn iterating_yields_the_children_as_stored() {
    let error = Error::multiple(vec![Error::custom("a").at("x"), Error::custom("b")]).at("p");
    let children: Vec<String> = error.into_iter().map(|e| e.to_string()).collect();
    assert_eq!(children, ["a at x", "b"]);
    let single: Vec<String> = Error::custom("one")
        .at("x")
        .into_iter()
        .map(|e| e.to_string())
        .collect();
    assert_eq!(single, ["one at x"]);
}

#[test]
fn writing_a_spanned_leaf_shows_its_message_alone_at_its_span() {
    let item = meta("alpha(beta)");
    assert_eq!(
        written(Error::custom("x").with_span(&item)),
        [diag("x", Some("1:1-1:12"))]
    );
    let with_locations = Error::custom("x").with_span(&item).at("a");
    assert_eq!(written(with_locations), [diag("x", Some("1:1-1:12"))]);
}

#[test]
fn writing_an_unspanned_leaf_shows_its_locations_at_the_call_site() {
    let error = Error::unknown_value("v").at("b").at("a");
    assert_eq!(
        written(error),
        [diag("Unknown literal value `v` at a/b", None)]
    );
}

#[test]
fn writing_a_tree_gives_one_error_per_leaf_depth_first() {
    let item = meta("a");
    let other = meta("bb");
    let tree = Error::multiple(vec![
        Error::custom("E1").with_span(&item),
        Error::multiple(vec![
            Error::custom("E2").at("q"),
            Error::custom("E3").with_span(&other),
        ])
        .with_span(&item),
    ])
    .at("p");
    assert_eq!(
        written(tree),
        [
            diag("E1", Some("1:1-1:2")),
            diag("E2 at p/q", None),
            diag("E3", Some("1:1-1:3"))
        ]
    );
}

#[test]
fn a_parse_error_converts_with_its_first_message_and_span() {
    let mut parse_error = syn::parse_str::<syn::Meta>("a(b) c").unwrap_err();
    parse_error.combine(syn::Error::new(Span::call_site(), "second"));
    let error = Error::from(parse_error);
    assert!(matches!(error.kind(), ErrorKind::Custom(_)));
    assert_eq!(written(error), [diag("unexpected token", Some("1:6-1:7"))]);
}

#[test]
fn a_parse_error_over_several_tokens_keeps_both_ends() {
    let tokens = support::tokens("one two three");
    let error = Error::from(syn::Error::new_spanned(&tokens, "whole"));
    assert_eq!(written(error), [diag("whole", Some("1:1-1:14"))]);
}

#[test]
fn converting_into_a_parse_error_keeps_every_leaf() {
    let item = meta("a");
    let error = Error::multiple(vec![
        Error::custom("one").with_span(&item),
        Error::custom("two"),
    ]);
    let parse_error = syn::Error::from(error);
    let messages: Vec<String> = parse_error.into_iter().map(|e| e.to_string()).collect();
    assert_eq!(messages, ["one", "two"]);
}

#[test]
fn errors_are_standard_errors() {
    fn takes_std_error(_: &dyn std::error::Error) {}
    takes_std_error(&Error::custom("x"));
}
