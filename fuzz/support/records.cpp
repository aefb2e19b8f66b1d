/*
 * Rebuilds single tokens from a token buffer's flat records and collects the locations that a
 * stream's spans refer to. One helper handles one record at a time; the other walks a stream's
 * whole index range.
 */
#include "records.hpp"

#include <algorithm>
#include <string>

namespace vornell::fuzz {

using tokens::detail::RecordKind;

void push_leaf(tokens::TokenStreamBuilder& out, const tokens::detail::Buffer& buffer,
               const tokens::detail::Record& r) {
  const std::string text(buffer.text_of(r));
  switch (r.kind) {
    case RecordKind::Ident: out.push(tokens::Ident(text, r.span)); break;
    case RecordKind::RawIdent: out.push(tokens::Ident::new_raw(text, r.span)); break;
    case RecordKind::Literal: out.push(tokens::Literal(text, r.span)); break;
    case RecordKind::Punct: out.push(tokens::Punct(r.ch, static_cast<tokens::Spacing>(r.flag), r.span)); break;
    // Open and close records push nothing, so a caller that wants groups has to build them itself.
    case RecordKind::Open:
    case RecordKind::Close: break;
  }
}

std::vector<std::uint32_t> handles_of(const tokens::TokenStream& stream) {
  std::vector<std::uint32_t> handles;
  if (stream.empty()) return handles;
  const tokens::detail::Buffer& buffer = *stream.buffer();
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i) {
    handles.push_back(tokens::Span::location_of(buffer.records[i].span.start));
    handles.push_back(tokens::Span::location_of(buffer.records[i].span.end));
  }
  std::sort(handles.begin(), handles.end());
  // Only adjacent repeats are dropped, hence the sort first: 7, 3, 7 becomes 3, 7.
  handles.erase(std::unique(handles.begin(), handles.end()), handles.end());
  return handles;
}

}  // namespace vornell::fuzz
