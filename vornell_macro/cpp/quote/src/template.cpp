#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "vornell/quote/template.hpp"

namespace vornell::quote {

namespace {

// Slots for this many placeholders live on the stack; more than that is a rare template.
constexpr std::size_t kInlineSlots = 16;

// Copies a run of fixed tokens with every token, and both delimiters of every group, at `span`.
void extend_respanned(TokenStreamBuilder& out, const tokens::TokenStream& run, tokens::Span span) {
  using tokens::detail::RecordKind;
  const tokens::detail::Buffer& buffer = *run.buffer();
  for (std::uint32_t i = run.begin_index(); i < run.end_index(); ++i) {
    const tokens::detail::Record& r = buffer.records[i];
    switch (r.kind) {
      case RecordKind::Ident:
        out.push(tokens::Ident(std::string(buffer.text_of(r)), span));
        break;
      case RecordKind::RawIdent:
        out.push(tokens::Ident::new_raw(std::string(buffer.text_of(r)), span));
        break;
      case RecordKind::Punct:
        out.push(tokens::Punct(r.ch, static_cast<tokens::Spacing>(r.flag), span));
        break;
      case RecordKind::Literal:
        out.push(tokens::Literal(std::string(buffer.text_of(r)), span));
        break;
      case RecordKind::Open:
        out.open_group(static_cast<tokens::Delimiter>(r.flag), span);
        break;
      case RecordKind::Close:
        out.close_group(span);
        break;
    }
  }
}

}  // namespace

void Template::append(TokenStreamBuilder& out, Bindings bindings) const {
  emit(out, bindings, nullptr);
}

void Template::append_spanned(TokenStreamBuilder& out, tokens::Span span, Bindings bindings) const {
  emit(out, bindings, &span);
}

void Template::emit(TokenStreamBuilder& out, Bindings bindings, const tokens::Span* respan) const {
  const Binding* inline_slots[kInlineSlots];
  std::vector<const Binding*> many_slots;
  const Binding** slots = inline_slots;
  if (names_.size() > kInlineSlots) {
    many_slots.resize(names_.size());
    slots = many_slots.data();
  }
  resolve(bindings, slots);
  const tokens::Span span = respan ? *respan : tokens::Span::call_site();
  for (const Op& op : ops_) {
    switch (op.kind) {
      case OpKind::Tokens:
        if (respan) {
          extend_respanned(out, op.run, span);
        } else {
          out.extend(op.run);
        }
        break;
      case OpKind::Open:
        out.open_group(op.delimiter, span);
        break;
      case OpKind::Close:
        out.close_group(span);
        break;
      case OpKind::Hole:
        slots[op.slot]->append_to(out);
        break;
    }
  }
}

// Pairs every placeholder with its binding, one to one.
void Template::resolve(Bindings bindings, const Binding** slots) const {
  std::fill(slots, slots + names_.size(), nullptr);
  for (const Binding& binding : bindings) {
    const auto found = std::find(names_.begin(), names_.end(), binding.name());
    if (found == names_.end()) {
      fail("no placeholder for the binding", binding.name());
    }
    const auto slot = static_cast<std::size_t>(found - names_.begin());
    if (slots[slot] != nullptr) {
      fail("two bindings for the placeholder", binding.name());
    }
    slots[slot] = &binding;
  }
  for (std::size_t slot = 0; slot < names_.size(); ++slot) {
    if (slots[slot] == nullptr) {
      fail("no binding for the placeholder", names_[slot]);
    }
  }
}

void Template::fail(std::string_view what, std::string_view name) const {
  throw std::logic_error(std::string(what) + " #" + std::string(name) + " in quote template: " + text_);
}

tokens::TokenStream quote(const Template& tpl, Bindings bindings) {
  TokenStreamBuilder out(tpl.record_count());
  tpl.append(out, bindings);
  return std::move(out).build();
}

tokens::TokenStream quote_spanned(tokens::Span span, const Template& tpl, Bindings bindings) {
  TokenStreamBuilder out(tpl.record_count());
  tpl.append_spanned(out, span, bindings);
  return std::move(out).build();
}

}  // namespace vornell::quote
