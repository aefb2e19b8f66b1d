#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vornell/quote/binding.hpp"
#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::quote {

// A snippet of Rust text with named holes, lexed once when it is made:
//
//   static const quote::Template duplicate{
//       "__errors.push(::vornell::Error::duplicate_field(#name).with_span(&__inner));"};
//   duplicate.append(out, {{"name", name}});
//
// `#` followed by an identifier is a placeholder; any other `#` (as in
// `#[automatically_derived]`) is a literal `#`, and `##` writes one literal `#` (so `##name`
// gives the tokens `#` and `name`). Placeholders may sit at any depth inside groups, and one
// name may appear several times. A lifetime is bound whole (`&#lt T` with lt = `'a`), since
// `'#` would start a char literal. A punct written right before a placeholder stands alone (in
// `&#x` the `&` is not glued to what x holds). Comments in the text are skipped.
//
// A template is immutable once built, so one function-local `static const` serves every thread.
// Bad template text, and a call whose bindings do not match the placeholders one to one (a
// placeholder left without a binding, a binding with no placeholder, a name bound twice), throw
// std::logic_error: these are mistakes in our own code, which the first test that runs the
// template finds.
class Template {
 public:
  explicit Template(std::string_view text);

  // Appends the snippet with every template-made token at the call site; interpolated values
  // keep their own spans.
  void append(TokenStreamBuilder& out, Bindings bindings = {}) const;
  // The same with every template-made token (groups included) at `span`.
  void append_spanned(TokenStreamBuilder& out, tokens::Span span, Bindings bindings = {}) const;

  std::string_view text() const noexcept { return text_; }
  // The distinct placeholder names, in order of first appearance.
  const std::vector<std::string>& placeholders() const noexcept { return names_; }
  // How many token records the template writes itself: a size hint for a fresh builder.
  std::size_t record_count() const noexcept { return record_count_; }

 private:
  enum class OpKind : std::uint8_t { Tokens, Open, Close, Hole };
  // One step of emission: a run of fixed tokens, the open or close of a group that holds a
  // hole, or a hole (by its index in `names_`).
  struct Op {
    OpKind kind;
    tokens::Delimiter delimiter;
    std::uint32_t slot;
    tokens::TokenStream run;
  };
  class Compiler;

  // `respan` is null for the call-site form.
  void emit(TokenStreamBuilder& out, Bindings bindings, const tokens::Span* respan) const;
  void resolve(Bindings bindings, const Binding** slots) const;
  [[noreturn]] void fail(std::string_view what, std::string_view name) const;

  std::string text_;
  std::vector<std::string> names_;
  std::vector<Op> ops_;
  std::size_t record_count_ = 0;
};

// The snippet as a stream of its own.
tokens::TokenStream quote(const Template& tpl, Bindings bindings = {});
tokens::TokenStream quote_spanned(tokens::Span span, const Template& tpl, Bindings bindings = {});

}  // namespace vornell::quote
