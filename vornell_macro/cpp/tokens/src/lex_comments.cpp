/*
 * Skips plain comments and turns doc comments into the tokens of a doc attribute. slash picks the
 * kind of comment or falls back to a punctuation token; line_comment and block_comment find the
 * end, move pos_ there and pass the contents of a doc comment to doc_comment. The attribute's text
 * does not occur in the source, so it is written to extra_text_, and the records that use it are
 * listed in extra_records_.
 */
#include <cstring>

#include "escape.hpp"
#include "lexer_impl.hpp"

namespace vornell::tokens::lexing {

using detail::Record;
using detail::RecordKind;

void Lexer::slash() {
  const unsigned char next = at(pos_ + 1);
  if (next == '/') return line_comment();
  if (next == '*') return block_comment();
  punct(pos_);
}

void Lexer::line_comment() {
  const std::uint32_t start = pos_;
  const void* newline = std::memchr(s_ + start, '\n', size_ - start);
  const std::uint32_t end = newline ? static_cast<std::uint32_t>(static_cast<const char*>(newline) - s_) : size_;
  pos_ = end;
  const unsigned char third = at(start + 2);
  // `///` is a doc comment but `////` is a plain one.
  const bool outer = third == '/' && at(start + 3) != '/';
  if (!outer && third != '!') return;
  std::uint32_t content_end = end;
  // The carriage return of a CRLF line end is not part of the comment.
  if (newline != nullptr && content_end > start + 3 && at(content_end - 1) == '\r') --content_end;
  std::string_view content(s_ + start + 3, content_end - (start + 3));
  doc_comment(!outer, start, content_end, content);
}

void Lexer::block_comment() {
  const std::uint32_t start = pos_;
  const unsigned char third = at(start + 2);
  const unsigned char fourth = at(start + 3);
  const bool inner = third == '!';
  const bool outer = third == '*' && fourth != '*' && fourth != '/';
  std::uint32_t depth = 1;
  std::uint32_t p = start + 2;
  while (depth > 0) {
    if (p >= size_) {
      fail(inner || outer ? "unterminated block doc-comment" : "unterminated block comment", start, start + 2);
    }
    if (at(p) == '/' && at(p + 1) == '*') {
      ++depth;
      p += 2;
    } else if (at(p) == '*' && at(p + 1) == '/') {
      --depth;
      p += 2;
    } else {
      ++p;
    }
  }
  pos_ = p;
  if (inner || outer) doc_comment(inner, start, p, std::string_view(s_ + start + 3, p - 2 - (start + 3)));
}

// `///x` becomes `#[doc = "x"]` and `//!x` becomes `#![doc = "x"]`, every token at the comment.
void Lexer::doc_comment(bool inner, std::uint32_t lo, std::uint32_t hi, std::string_view content) {
  std::string text;
  text.reserve(content.size());
  // Turns CRLF into LF by dropping the carriage return; one without a line feed after it is an
  // error. content must be a view into s_, since the error offset is worked out from its address.
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] != '\r') {
      text += content[i];
    } else if (i + 1 >= content.size() || content[i + 1] != '\n') {
      const auto at_cr = static_cast<std::uint32_t>(content.data() - s_ + i);
      fail("bare CR not allowed in doc-comment", at_cr, at_cr + 1);
    }
  }
  const Span s = span(lo, hi);
  // All the records share one span: six for an outer comment, seven with the `!`, so five or six
  // more than the one range.
  shared_ranges_ += inner ? 6 : 5;
  const auto alone = static_cast<std::uint8_t>(Spacing::Alone);
  const auto bracket = static_cast<std::uint8_t>(Delimiter::Bracket);
  push_record(Record{RecordKind::Punct, alone, '#', 0, 0, 0, s});
  if (inner) push_record(Record{RecordKind::Punct, alone, '!', 0, 0, 0, s});
  const auto open_index = record_count();
  // The partner index can be given at once because the layout is fixed: Open, `doc`, `=`, literal,
  // Close. With the Open at 11, the Close lands at 15.
  push_record(Record{RecordKind::Open, bracket, 0, 0, open_index + 4, 0, s});
  // Noted before the push, so that record_count is the index of the record about to be added.
  extra_records_.push_back(record_count());
  push_record(Record{RecordKind::Ident, 0, 0, 0, static_cast<std::uint32_t>(extra_text_.size()), 3, s});
  extra_text_ += "doc";
  push_record(Record{RecordKind::Punct, alone, '=', 0, 0, 0, s});
  const auto literal_at = static_cast<std::uint32_t>(extra_text_.size());
  extra_text_ += '"';
  append_escaped_string_contents(extra_text_, text);
  extra_text_ += '"';
  extra_records_.push_back(record_count());
  push_record(Record{RecordKind::Literal, 0, 0, 0, literal_at,
                     static_cast<std::uint32_t>(extra_text_.size()) - literal_at, s});
  push_record(Record{RecordKind::Close, bracket, 0, 0, open_index, 0, s});
}

}  // namespace vornell::tokens::lexing
