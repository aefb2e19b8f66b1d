use proc_macro2::{Delimiter, Span, TokenStream, TokenTree};

use super::*;

/// A buffer from records written out by hand: (kind, flag, char, start, end, text).
fn buffer(records: &[(u8, u8, u8, u32, u32, &str)]) -> Vec<u8> {
    let text: String = records.iter().map(|r| r.5).collect();
    let mut bytes = Vec::new();
    for word in [VERSION, records.len() as u32, text.len() as u32] {
        bytes.extend_from_slice(&word.to_le_bytes());
    }
    for &(kind, flag, ch, start, end, text) in records {
        bytes.extend_from_slice(&[kind, flag, ch, 0]);
        for word in [start, end, text.len() as u32] {
            bytes.extend_from_slice(&word.to_le_bytes());
        }
    }
    bytes.extend_from_slice(text.as_bytes());
    bytes
}

fn spans_of(source: &str) -> Vec<Span> {
    let stream: TokenStream = source.parse().unwrap();
    let mut spans = vec![Span::call_site()];
    spans.extend(stream.into_iter().map(|t| t.span()));
    spans
}

#[test]
fn layout_of_a_small_stream() {
    let encoded = encode("ab+=".parse().unwrap());
    let mut expected = Vec::new();
    for word in [1u32, 3, 2] {
        expected.extend_from_slice(&word.to_le_bytes());
    }
    for (head, handle, size) in [
        ([0u8, 0, 0, 0], 1u32, 2u32),
        ([2, 1, b'+', 0], 2, 0),
        ([2, 0, b'=', 0], 3, 0),
    ] {
        expected.extend_from_slice(&head);
        for word in [handle, handle, size] {
            expected.extend_from_slice(&word.to_le_bytes());
        }
    }
    expected.extend_from_slice(b"ab");
    assert_eq!(encoded.bytes, expected);
    assert_eq!(encoded.spans.len(), 4);
}

#[test]
fn a_group_travels_with_its_whole_open_and_close_spans() {
    let encoded = encode(" x [y]".parse().unwrap());
    let ranges: Vec<_> = encoded.spans.iter().map(|s| s.byte_range()).collect();
    // call site, x, the group, its open and close delimiters, y
    assert_eq!(ranges, [0..0, 1..2, 3..6, 3..4, 5..6, 4..5]);
    let record = |i: usize| {
        &encoded.bytes[HEADER_SIZE + RECORD_SIZE * i..HEADER_SIZE + RECORD_SIZE * (i + 1)]
    };
    let handles = |i: usize| (read_u32(record(i), 4), read_u32(record(i), 8));
    assert_eq!(record(1)[..2], [OPEN, 2]);
    assert_eq!(handles(1), (2, 3));
    assert_eq!(record(3)[..2], [CLOSE, 2]);
    assert_eq!(handles(3), (4, 2));
}

#[test]
fn output_spans_come_from_start_handles() {
    let spans = spans_of("first second third");
    let bytes = buffer(&[
        (IDENT, 0, 0, 0, 0, "a"),
        (PUNCT, 1, b'\'', 2, 1, ""),
        (IDENT, 0, 0, 3, 3, "b"),
        (OPEN, 1, 0, 3, 1, ""),
        (LITERAL, 0, 0, 1, 2, "1u8"),
        (CLOSE, 1, 0, 1, 1, ""),
    ]);
    let trees: Vec<TokenTree> = decode(&bytes, &spans).unwrap().into_iter().collect();
    let ranges: Vec<_> = trees.iter().map(|t| t.span().byte_range()).collect();
    // Handle 0 is the call site; a group takes its open record's start handle.
    assert_eq!(ranges, [0..0, 6..12, 13..18, 13..18]);
    let TokenTree::Group(group) = &trees[3] else {
        panic!("not a group: {:?}", trees[3])
    };
    assert_eq!(group.delimiter(), Delimiter::Brace);
    assert_eq!(
        group
            .stream()
            .into_iter()
            .next()
            .unwrap()
            .span()
            .byte_range(),
        0..5
    );
    assert_eq!(TokenStream::from_iter(trees).to_string(), "a 'b { 1u8 }");
}

#[test]
fn mixed_site_handles_are_located_at_their_span() {
    let spans = spans_of("first second");
    let bytes = buffer(&[
        (IDENT, 0, 0, MIXED_SITE | 2, MIXED_SITE | 2, "a"),
        (IDENT, 0, 0, MIXED_SITE, MIXED_SITE, "b"),
        (OPEN, 0, 0, MIXED_SITE | 1, 0, ""),
        (CLOSE, 0, 0, 0, 0, ""),
    ]);
    let trees: Vec<TokenTree> = decode(&bytes, &spans).unwrap().into_iter().collect();
    let ranges: Vec<_> = trees.iter().map(|t| t.span().byte_range()).collect();
    assert_eq!(ranges, [6..12, 0..0, 0..5]);
}

#[test]
fn raw_identifiers_and_invisible_groups_are_rebuilt() {
    let bytes = buffer(&[
        (OPEN, 3, 0, 0, 0, ""),
        (RAW_IDENT, 0, 0, 0, 0, "match"),
        (CLOSE, 3, 0, 0, 0, ""),
    ]);
    let trees: Vec<TokenTree> = decode(&bytes, &spans_of("")).unwrap().into_iter().collect();
    let TokenTree::Group(group) = &trees[0] else {
        panic!("not a group: {:?}", trees[0])
    };
    assert_eq!(group.delimiter(), Delimiter::None);
    assert_eq!(group.stream().to_string(), "r#match");
}

#[test]
fn malformed_buffers_are_refused() {
    let spans = spans_of("a");
    let valid = buffer(&[(IDENT, 0, 0, 1, 1, "a")]);
    let mut version = valid.clone();
    version[0] = 3;
    let cases: Vec<(&str, Vec<u8>, &str)> = vec![
        (
            "short header",
            valid[..11].to_vec(),
            "the buffer is shorter than its header",
        ),
        ("version", version, "format version 3, expected 1"),
        (
            "truncated",
            valid[..valid.len() - 1].to_vec(),
            "the buffer's size does not match its header",
        ),
        (
            "kind",
            buffer(&[(9, 0, 0, 0, 0, "")]),
            "record 0: unknown record kind",
        ),
        (
            "handle",
            buffer(&[(IDENT, 0, 0, 2, 2, "a")]),
            "record 0: span handle 2 is not among the 2 incoming spans",
        ),
        (
            "mixed-site handle",
            buffer(&[(IDENT, 0, 0, MIXED_SITE | 2, 2, "a")]),
            "record 0: span handle 2 is not among the 2 incoming spans",
        ),
        (
            "spacing",
            buffer(&[(PUNCT, 2, b'+', 0, 0, "")]),
            "record 0: unknown spacing",
        ),
        (
            "punct char",
            buffer(&[(PUNCT, 0, b'a', 0, 0, "")]),
            "record 0: not a punctuation character",
        ),
        (
            "nul punct",
            buffer(&[(PUNCT, 0, 0, 0, 0, "")]),
            "record 0: not a punctuation character",
        ),
        (
            "empty ident",
            buffer(&[(IDENT, 0, 0, 0, 0, "")]),
            "record 0: identifier without text",
        ),
        (
            "literal",
            buffer(&[(LITERAL, 0, 0, 0, 0, "1 2")]),
            "record 0: `1 2` is not a literal",
        ),
        (
            "delimiter",
            buffer(&[(OPEN, 4, 0, 0, 0, "")]),
            "record 0: unknown delimiter",
        ),
        (
            "close first",
            buffer(&[(CLOSE, 0, 0, 0, 0, "")]),
            "record 0: close record without an open group",
        ),
        (
            "mismatch",
            buffer(&[(OPEN, 0, 0, 0, 0, ""), (CLOSE, 2, 0, 0, 0, "")]),
            "record 1: close record does not match its open delimiter",
        ),
        (
            "never closed",
            buffer(&[(OPEN, 0, 0, 0, 0, "")]),
            "a group is never closed",
        ),
        (
            "text left over",
            buffer(&[(PUNCT, 0, b'+', 0, 0, "zz")]),
            "text is left over after the last record",
        ),
    ];
    for (name, bytes, message) in cases {
        assert_eq!(
            decode(&bytes, &spans).unwrap_err(),
            WireError(message.to_owned()),
            "{name}"
        );
    }
    let mut past_end = buffer(&[(IDENT, 0, 0, 0, 0, "a")]);
    past_end[HEADER_SIZE + 12] = 3;
    assert_eq!(
        decode(&past_end, &spans).unwrap_err(),
        WireError("record 0: text runs past the end of the buffer".to_owned())
    );
    let mut not_utf8 = buffer(&[(IDENT, 0, 0, 0, 0, "a")]);
    *not_utf8.last_mut().unwrap() = 0xff;
    assert_eq!(
        decode(&not_utf8, &spans).unwrap_err(),
        WireError("record 0: text is not UTF-8".to_owned())
    );
}
