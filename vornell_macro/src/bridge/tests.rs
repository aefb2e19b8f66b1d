use proc_macro2::{Delimiter, Group, Literal, Spacing, TokenStream, TokenTree};

use super::{call, Entry};
use crate::wire;

/// Every kind of token the compiler hands over: identifiers (raw, Unicode, keywords), literals of
/// every kind with and without suffixes, puncts alone and joint, lifetimes, all delimiters.
const SOURCE: &str = r####"
#[derive(FromMeta)]
pub struct r#type<'a, T: ?Sized + 'static> where T: Clone {
    a: &'a T, b: [u8; 0x1F_u8 as usize], c: fn() -> Vec<i32>,
}
"str" r"raw" r#"hash "q" "# b"bytes" br"rb" br#"h"# c"cstr" cr"cr" 'c' b'b' '\u{1F600}' "\n\t\\"
1 1u8 1_000i128 0b1010 0o17 0xFFu64 1.5 1e10 2.5E-3f32 1f64 "suffixed"xyz 'x'_c 1.0e-7_f32
+= -> => :: ..= ... << >>= != && || #! $ @ ~ ? ; , . | & ^ %= /= *
über r#match r#fn _ self Self crate super
{ ( [ ] ) } () [] {}
"####;

/// A token or a group boundary with everything that must survive: text, spacing, delimiter and
/// the span's source range. Collected with an explicit stack, like the bridge itself.
#[derive(Debug, PartialEq)]
enum Event {
    Open(String, std::ops::Range<usize>),
    Close,
    Ident(String, std::ops::Range<usize>),
    Punct(char, bool, std::ops::Range<usize>),
    Literal(String, std::ops::Range<usize>),
}

fn events(stream: &TokenStream) -> Vec<Event> {
    let mut out = Vec::new();
    let mut stack = vec![stream.clone().into_iter()];
    while let Some(iter) = stack.last_mut() {
        match iter.next() {
            Some(TokenTree::Group(g)) => {
                out.push(Event::Open(
                    format!("{:?}", g.delimiter()),
                    g.span().byte_range(),
                ));
                stack.push(g.stream().into_iter());
            }
            Some(TokenTree::Ident(i)) => {
                out.push(Event::Ident(i.to_string(), i.span().byte_range()))
            }
            Some(TokenTree::Punct(p)) => out.push(Event::Punct(
                p.as_char(),
                p.spacing() == Spacing::Joint,
                p.span().byte_range(),
            )),
            Some(TokenTree::Literal(l)) => {
                out.push(Event::Literal(l.to_string(), l.span().byte_range()))
            }
            None => {
                stack.pop();
                out.push(Event::Close);
            }
        }
    }
    out
}

/// SOURCE, plus what source text cannot express: an invisible group (around the first tokens,
/// with a span of its own) and literals built from values.
fn rich_input() -> TokenStream {
    let parsed: TokenStream = SOURCE.parse().unwrap();
    let mut trees: Vec<TokenTree> = parsed.into_iter().collect();
    let first_span = trees[0].span();
    let mut invisible = Group::new(Delimiter::None, trees.drain(..3).collect());
    invisible.set_span(first_span);
    trees.insert(0, invisible.into());
    trees.push(Literal::string("quote \" and \u{7f}").into());
    trees.push(Literal::byte_string(b"\x00\xff").into());
    trees.push(Literal::f64_suffixed(0.5).into());
    trees.push(Literal::character('\'').into());
    trees.into_iter().collect()
}

fn round_trip(input: &TokenStream) -> TokenStream {
    let encoded = wire::encode(input.clone());
    let answer = call(Entry::RoundTrip, &encoded.bytes).unwrap();
    // The C++ side decodes and encodes again without losing a bit.
    assert_eq!(answer.bytes(), &encoded.bytes[..]);
    wire::decode(answer.bytes(), &encoded.spans).unwrap()
}

#[test]
fn every_token_kind_spacing_delimiter_and_span_survives() {
    let input = rich_input();
    let before = events(&input);
    assert!(before.contains(&Event::Open("None".to_owned(), 1..2)));
    assert_eq!(events(&round_trip(&input)), before);
}

#[test]
fn empty_and_deeply_nested_streams_survive() {
    assert!(round_trip(&TokenStream::new()).is_empty());
    let depth = 2000;
    let nested: TokenStream = format!("{}x{}", "(".repeat(depth), ")".repeat(depth))
        .parse()
        .unwrap();
    assert_eq!(events(&round_trip(&nested)), events(&nested));
}

#[test]
fn calls_from_several_threads_share_nothing() {
    let threads: Vec<_> = (0..8)
        .map(|_| {
            std::thread::spawn(|| {
                for _ in 0..20 {
                    let input = rich_input();
                    assert_eq!(events(&round_trip(&input)), events(&input));
                }
            })
        })
        .collect();
    for thread in threads {
        thread.join().unwrap();
    }
}

#[test]
fn failures_of_the_bridge_come_back_as_panic_texts() {
    let bytes = wire::encode("a".parse().unwrap()).bytes;
    let message = |result: Result<super::Answer, String>| result.err().expect("a panic");
    assert_eq!(
        message(call(Entry::RoundTrip, &[])),
        "vornell bridge: malformed token buffer: the buffer is shorter than its header"
    );
    assert_eq!(
        message(call(Entry::RoundTrip, &bytes[..bytes.len() - 1])),
        "vornell bridge: malformed token buffer: the buffer's size does not match its header"
    );
}

#[test]
fn from_meta_item_answers_with_one_compile_error_whatever_the_input() {
    for input in ["struct S;", "fn f() {}", "= ="] {
        let input: TokenStream = input.parse().unwrap();
        let output = super::expand(Entry::FromMetaItem, input);
        assert_eq!(
            output.to_string(),
            r#":: core :: compile_error ! { "vornell::FromMetaItem has been replaced by vornell::FromMeta" }"#
        );
    }
}

/// The core runs on a stack of its own sized for the nesting limit, in the build users get: ten
/// thousand levels derive, a million are one compile error. The trees are looked at with
/// `events`, since printing a deep stream recurses.
#[test]
fn deep_field_types_derive_or_fail_cleanly() {
    let declaration = |open: &str, close: &str, depth: usize| -> TokenStream {
        format!("struct S<T> {{ f: {}T{} }}", open.repeat(depth), close.repeat(depth))
            .parse()
            .unwrap()
    };
    let names = |events: &[Event]| -> Vec<String> {
        let ident = |event: &Event| match event {
            Event::Ident(name, _) => Some(name.clone()),
            _ => None,
        };
        events.iter().filter_map(ident).collect()
    };
    for (open, close) in [("(", ")"), ("Vec<", ">")] {
        let output = events(&super::expand(Entry::FromMeta, declaration(open, close, 10_000)));
        let output = names(&output);
        assert!(output.iter().any(|name| name == "impl"), "{open}");
        assert!(!output.iter().any(|name| name == "compile_error"), "{open}");
        let output = super::expand(Entry::FromMeta, declaration(open, close, 1_000_000));
        assert_eq!(
            output.to_string(),
            ":: core :: compile_error ! { \"nesting too deep\" }",
            "{open}"
        );
    }
}
