/*
 * Prints a token stream as source text by walking its flat records once, nested groups included,
 * without recursion. A single flag carries from one record to the next whether a space is due, so
 * the spacing comes from the tokens and not from the layout of the source.
 */
#include "vornell/tokens/printer.hpp"

namespace vornell::tokens {
namespace {

using detail::Record;
using detail::RecordKind;

// Both tables are indexed by the Delimiter value in a record's flag, so their order has to follow
// that enum.
constexpr std::string_view kOpen[] = {"(", "{ ", "[", "/*«*/ "};
constexpr std::string_view kClose[] = {")", "}", "]", "/*»*/"};

// Braces and invisible groups keep a space inside when they hold something.
bool spaced_inside(std::uint8_t delimiter) {
  return delimiter == static_cast<std::uint8_t>(Delimiter::Brace) ||
         delimiter == static_cast<std::uint8_t>(Delimiter::None);
}

void print_records(const TokenStream& stream, std::string& out) {
  if (stream.empty()) return;
  const detail::Buffer& buf = *stream.buffer();
  bool space = false;
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i) {
    const Record& r = buf.records[i];
    if (r.kind == RecordKind::Close) {
      // r.a is the index of the matching open record, so an empty group has r.a + 1 == i. Empty
      // braces still print as "{ }", with the space from kOpen.
      if (spaced_inside(r.flag) && r.a + 1 != i) out += ' ';
      out += kClose[r.flag];
      space = true;
      continue;
    }
    // For example, "f(x);" comes out as "f (x) ;".
    if (space) out += ' ';
    space = true;
    switch (r.kind) {
      case RecordKind::Open:
        out += kOpen[r.flag];
        space = false;
        break;
      case RecordKind::RawIdent:
        out += "r#";
        out += buf.text_of(r);
        break;
      case RecordKind::Ident:
      case RecordKind::Literal:
        out += buf.text_of(r);
        break;
      case RecordKind::Punct:
        out += r.ch;
        // No space follows a joint punct, or "+=" would fall apart into two operators.
        space = r.flag != static_cast<std::uint8_t>(Spacing::Joint);
        break;
      case RecordKind::Close:
        break;
    }
  }
}

}  // namespace

std::string to_string(const TokenStream& stream) {
  std::string out;
  if (!stream.empty()) {
    out.reserve((stream.end_index() - stream.begin_index()) * 6);
  }
  print_records(stream, out);
  return out;
}

std::string to_string(const TokenTree& tree) {
  TokenStreamBuilder builder;
  // A stream of one tree lets print_records() serve both overloads.
  builder.push(tree);
  return to_string(std::move(builder).build());
}

}  // namespace vornell::tokens
