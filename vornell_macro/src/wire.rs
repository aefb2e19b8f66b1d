//! The token buffer that crosses the C ABI, one format for both directions. Numbers are
//! little-endian 32-bit words.
//!
//! ```text
//! header   format version, record count, text size
//! records  16 bytes each: kind, flag, punct character, 0, span start, span end, text length
//! text     the texts of the identifiers and literals, in record order
//! ```
//!
//! The flag is a punct's spacing or a group's delimiter. A group is an open record, its contents
//! and a close record. A span travels as two handles into the table of spans that `encode`
//! builds from the input; handle 0 is the call site.
//!
//! The top bit of a handle (`MIXED_SITE`) is not part of the index: on the way out, a handle N
//! with it set stands for `Span::mixed_site().located_at(span N)`: the core's locals, which point
//! at the user's token but resolve at the mixed site; 0 with the bit is `Span::mixed_site()`
//! itself. Incoming handles never have it, so the table holds fewer than
//! 2^31 spans.
//!
//! On the way in, a token gets one handle, used as both ends of its span. A group gets three:
//! its whole span W, its open span O and its close span C; the open record carries (W, O) and
//! the close record (C, W). The core joins spans from the start of one to the end of another, so
//! the group's span is (W, W), its open delimiter starts where the group starts and its close
//! delimiter ends where the group ends.
//!
//! On the way out, a token can hold only one span: it gets the span of its start handle, and a
//! group the span of its open record's start handle. A group passed through unchanged thus keeps
//! its whole span, and a compile error's braces, which the core places at the end of the
//! error's span, keep that end.

use std::fmt;

use proc_macro2::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

pub const VERSION: u32 = 1;
const HEADER_SIZE: usize = 12;
const RECORD_SIZE: usize = 16;

const IDENT: u8 = 0;
const RAW_IDENT: u8 = 1;
const PUNCT: u8 = 2;
const LITERAL: u8 = 3;
const OPEN: u8 = 4;
const CLOSE: u8 = 5;

const MIXED_SITE: u32 = 0x8000_0000;

const PUNCT_CHARS: &str = "=<>!~+-*/%^&|@.,;:#$?'";

/// An encoded input and the spans its handles stand for.
pub struct Encoded {
    pub bytes: Vec<u8>,
    pub spans: Vec<Span>,
}

/// What is wrong with a buffer that does not decode.
#[derive(Debug, PartialEq, Eq)]
pub struct WireError(pub String);

impl fmt::Display for WireError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&self.0)
    }
}

fn spacing_code(spacing: Spacing) -> u8 {
    match spacing {
        Spacing::Alone => 0,
        Spacing::Joint => 1,
    }
}

fn delimiter_code(delimiter: Delimiter) -> u8 {
    match delimiter {
        Delimiter::Parenthesis => 0,
        Delimiter::Brace => 1,
        Delimiter::Bracket => 2,
        Delimiter::None => 3,
    }
}

fn delimiter_of(code: u8) -> Option<Delimiter> {
    match code {
        0 => Some(Delimiter::Parenthesis),
        1 => Some(Delimiter::Brace),
        2 => Some(Delimiter::Bracket),
        3 => Some(Delimiter::None),
        _ => None,
    }
}

struct Encoder {
    records: Vec<u8>,
    text: Vec<u8>,
    spans: Vec<Span>,
    count: u32,
}

impl Encoder {
    fn handle(&mut self, span: Span) -> u32 {
        let handle = self.spans.len() as u32;
        self.spans.push(span);
        handle
    }

    fn record(&mut self, kind: u8, flag: u8, ch: u8, start: u32, end: u32, text: &str) {
        self.records.extend_from_slice(&[kind, flag, ch, 0]);
        self.records.extend_from_slice(&start.to_le_bytes());
        self.records.extend_from_slice(&end.to_le_bytes());
        self.records
            .extend_from_slice(&(text.len() as u32).to_le_bytes());
        self.text.extend_from_slice(text.as_bytes());
        self.count += 1;
    }

    fn token(&mut self, kind: u8, flag: u8, ch: u8, span: Span, text: &str) {
        let handle = self.handle(span);
        self.record(kind, flag, ch, handle, handle, text);
    }

    fn leaf(&mut self, tree: TokenTree) {
        match tree {
            TokenTree::Ident(ident) => {
                let text = ident.to_string();
                match text.strip_prefix("r#") {
                    Some(raw) => self.token(RAW_IDENT, 0, 0, ident.span(), raw),
                    None => self.token(IDENT, 0, 0, ident.span(), &text),
                }
            }
            TokenTree::Punct(punct) => {
                let flag = spacing_code(punct.spacing());
                self.token(PUNCT, flag, punct.as_char() as u8, punct.span(), "");
            }
            TokenTree::Literal(literal) => {
                self.token(LITERAL, 0, 0, literal.span(), &literal.to_string())
            }
            TokenTree::Group(_) => unreachable!("groups are opened by `encode`"),
        }
    }

    fn finish(self) -> Encoded {
        let mut bytes = Vec::with_capacity(HEADER_SIZE + self.records.len() + self.text.len());
        bytes.extend_from_slice(&VERSION.to_le_bytes());
        bytes.extend_from_slice(&self.count.to_le_bytes());
        bytes.extend_from_slice(&(self.text.len() as u32).to_le_bytes());
        bytes.extend_from_slice(&self.records);
        bytes.extend_from_slice(&self.text);
        Encoded {
            bytes,
            spans: self.spans,
        }
    }
}

/// Flattens a stream into a buffer and the table of its spans (entry 0 is the call site).
pub fn encode(stream: TokenStream) -> Encoded {
    let mut encoder = Encoder {
        records: Vec::new(),
        text: Vec::new(),
        spans: vec![Span::call_site()],
        count: 0,
    };
    // Groups are walked with an explicit stack, so nesting depth costs no native stack. Each
    // level remembers the close record it owes: delimiter, close handle, whole handle.
    let mut stack = vec![(stream.into_iter(), None::<(u8, u32, u32)>)];
    while let Some((iter, _)) = stack.last_mut() {
        match iter.next() {
            Some(TokenTree::Group(group)) => {
                let flag = delimiter_code(group.delimiter());
                let whole = encoder.handle(group.span());
                let open = encoder.handle(group.span_open());
                let close = encoder.handle(group.span_close());
                encoder.record(OPEN, flag, 0, whole, open, "");
                stack.push((group.stream().into_iter(), Some((flag, close, whole))));
            }
            Some(tree) => encoder.leaf(tree),
            None => {
                if let Some((_, Some((flag, close, whole)))) = stack.pop() {
                    encoder.record(CLOSE, flag, 0, close, whole, "");
                }
            }
        }
    }
    encoder.finish()
}

fn read_u32(bytes: &[u8], at: usize) -> u32 {
    u32::from_le_bytes([bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]])
}

struct Record {
    kind: u8,
    flag: u8,
    ch: u8,
    start: u32,
    text_size: u32,
}

fn read_record(bytes: &[u8]) -> Record {
    Record {
        kind: bytes[0],
        flag: bytes[1],
        ch: bytes[2],
        start: read_u32(bytes, 4),
        text_size: read_u32(bytes, 12),
    }
}

/// Rebuilds the trees of a buffer. Open groups wait on an explicit stack with the trees
/// collected before them, so nesting depth costs no native stack.
struct Decoder<'a> {
    spans: &'a [Span],
    text: &'a [u8],
    text_at: usize,
    open: Vec<(Delimiter, Span, Vec<TokenTree>)>,
    trees: Vec<TokenTree>,
}

impl<'a> Decoder<'a> {
    fn span(&self, handle: u32) -> Result<Span, String> {
        let index = handle & !MIXED_SITE;
        let span = self.spans.get(index as usize).copied().ok_or_else(|| {
            format!(
                "span handle {index} is not among the {} incoming spans",
                self.spans.len()
            )
        })?;
        Ok(if handle & MIXED_SITE == 0 {
            span
        } else if index == 0 {
            Span::mixed_site()
        } else {
            Span::mixed_site().located_at(span)
        })
    }

    fn text(&mut self, size: u32) -> Result<&'a str, String> {
        let size = size as usize;
        if size > self.text.len() - self.text_at {
            return Err("text runs past the end of the buffer".to_owned());
        }
        let text = &self.text[self.text_at..self.text_at + size];
        self.text_at += size;
        std::str::from_utf8(text).map_err(|_| "text is not UTF-8".to_owned())
    }

    fn step(&mut self, r: &Record) -> Result<(), String> {
        let span = self.span(r.start)?;
        let tree = match r.kind {
            IDENT | RAW_IDENT => {
                let text = self.text(r.text_size)?;
                if text.is_empty() {
                    return Err("identifier without text".to_owned());
                }
                let ident = if r.kind == RAW_IDENT {
                    Ident::new_raw(text, span)
                } else {
                    Ident::new(text, span)
                };
                TokenTree::Ident(ident)
            }
            PUNCT => TokenTree::Punct(punct(r, span)?),
            LITERAL => {
                let text = self.text(r.text_size)?;
                let mut literal: Literal = text
                    .parse()
                    .map_err(|_| format!("`{text}` is not a literal"))?;
                literal.set_span(span);
                TokenTree::Literal(literal)
            }
            OPEN => {
                let delimiter = delimiter_of(r.flag).ok_or("unknown delimiter")?;
                self.open
                    .push((delimiter, span, std::mem::take(&mut self.trees)));
                return Ok(());
            }
            CLOSE => TokenTree::Group(self.close(r)?),
            _ => return Err("unknown record kind".to_owned()),
        };
        self.trees.push(tree);
        Ok(())
    }

    fn close(&mut self, r: &Record) -> Result<Group, String> {
        let (delimiter, span, outer) = self
            .open
            .pop()
            .ok_or("close record without an open group")?;
        if delimiter_of(r.flag) != Some(delimiter) {
            return Err("close record does not match its open delimiter".to_owned());
        }
        let inner = std::mem::replace(&mut self.trees, outer);
        let mut group = Group::new(delimiter, inner.into_iter().collect());
        group.set_span(span);
        Ok(group)
    }
}

fn punct(r: &Record, span: Span) -> Result<Punct, String> {
    let spacing = match r.flag {
        0 => Spacing::Alone,
        1 => Spacing::Joint,
        _ => return Err("unknown spacing".to_owned()),
    };
    let ch = char::from(r.ch);
    if !PUNCT_CHARS.contains(ch) || r.ch == 0 {
        return Err("not a punctuation character".to_owned());
    }
    let mut punct = Punct::new(ch, spacing);
    punct.set_span(span);
    Ok(punct)
}

/// Rebuilds the stream of a buffer whose span handles index `spans`.
pub fn decode(bytes: &[u8], spans: &[Span]) -> Result<TokenStream, WireError> {
    if bytes.len() < HEADER_SIZE {
        return Err(WireError(
            "the buffer is shorter than its header".to_owned(),
        ));
    }
    let version = read_u32(bytes, 0);
    if version != VERSION {
        return Err(WireError(format!(
            "format version {version}, expected {VERSION}"
        )));
    }
    let count = read_u32(bytes, 4) as usize;
    let text_size = read_u32(bytes, 8) as usize;
    let records_end = count
        .checked_mul(RECORD_SIZE)
        .and_then(|n| n.checked_add(HEADER_SIZE));
    if records_end.and_then(|n| n.checked_add(text_size)) != Some(bytes.len()) {
        return Err(WireError(
            "the buffer's size does not match its header".to_owned(),
        ));
    }
    let records_end = HEADER_SIZE + count * RECORD_SIZE;
    let mut decoder = Decoder {
        spans,
        text: &bytes[records_end..],
        text_at: 0,
        open: Vec::new(),
        trees: Vec::new(),
    };
    for (i, record) in bytes[HEADER_SIZE..records_end]
        .chunks_exact(RECORD_SIZE)
        .enumerate()
    {
        decoder
            .step(&read_record(record))
            .map_err(|what| WireError(format!("record {i}: {what}")))?;
    }
    if !decoder.open.is_empty() {
        return Err(WireError("a group is never closed".to_owned()));
    }
    if decoder.text_at != decoder.text.len() {
        return Err(WireError(
            "text is left over after the last record".to_owned(),
        ));
    }
    Ok(decoder.trees.into_iter().collect())
}

#[cfg(test)]
mod tests;
