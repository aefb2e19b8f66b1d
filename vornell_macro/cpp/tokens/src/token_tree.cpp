/*
 * Decides whether a character may be a punct, forwards span access of a token tree to whichever
 * alternative it holds, and compares two token streams. The comparison walks both flat record
 * buffers in step, so nested groups need no recursion: their delimiters are ordinary Open and
 * Close records.
 */
#include <string_view>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {

bool Punct::is_punct_char(char ch) noexcept {
  static constexpr std::string_view kPunctChars = "=<>!~+-*/%^&|@.,;:#$?'";
  return ch != '\0' && kPunctChars.find(ch) != std::string_view::npos;
}

Span TokenTree::span() const noexcept {
  return std::visit([](const auto& tree) { return tree.span(); }, value_);
}

void TokenTree::set_span(Span span) noexcept {
  std::visit([span](auto& tree) { tree.set_span(span); }, value_);
}

namespace {

// Takes both buffers because a record's text is looked up in the buffer that owns it, and the two
// streams may come from different ones.
bool records_equal(const detail::Buffer& ba, const detail::Record& a, const detail::Buffer& bb,
                   const detail::Record& b, bool compare_spans) {
  if (a.kind != b.kind) return false;
  if (compare_spans && a.span != b.span) return false;
  switch (a.kind) {
    case detail::RecordKind::Ident:
    case detail::RecordKind::RawIdent:
    case detail::RecordKind::Literal:
      return ba.text_of(a) == bb.text_of(b);
    case detail::RecordKind::Punct:
      return a.ch == b.ch && a.flag == b.flag;
    case detail::RecordKind::Open:
    case detail::RecordKind::Close:
      // The flag is the delimiter kind here, so `(` differs from `[`.
      return a.flag == b.flag;
  }
  return false;
}

}  // namespace

bool tokens_equal(const TokenStream& a, const TokenStream& b, bool compare_spans) {
  const std::uint32_t n = a.end_index() - a.begin_index();
  if (n != b.end_index() - b.begin_index()) return false;
  // Returns before either buffer pointer is dereferenced, so two empty streams are equal whatever
  // `buffer()` gives.
  if (n == 0) return true;
  const detail::Buffer& ba = *a.buffer();
  const detail::Buffer& bb = *b.buffer();
  for (std::uint32_t i = 0; i < n; ++i) {
    const detail::Record& ra = ba.records[a.begin_index() + i];
    const detail::Record& rb = bb.records[b.begin_index() + i];
    if (!records_equal(ba, ra, bb, rb, compare_spans)) return false;
  }
  return true;
}

}  // namespace vornell::tokens
