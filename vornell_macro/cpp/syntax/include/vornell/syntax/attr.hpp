#pragma once

#include <string>
#include <variant>
#include <vector>

#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// `path(...)`, `path[...]` or `path{...}`; the tokens inside stay unparsed.
struct MetaList {
  Path path;
  MacroDelimiter delimiter;
  tokens::TokenStream tokens;
};

// `path = value`. The value is a literal expression when what follows `=` is exactly one
// literal, otherwise whatever expression is there.
struct MetaNameValue {
  Path path;
  Eq eq;
  ExprPtr value;
};

// The content of an attribute: a word (a path alone), a list or a name-value pair. Its path is
// mod-style, and any identifier is a segment, keywords included (`type`, `self`, `true`).
struct Meta {
  std::variant<Path, MetaList, MetaNameValue> kind;

  const Path& path() const noexcept;
  const Path* as_path() const noexcept { return std::get_if<Path>(&kind); }
  const MetaList* as_list() const noexcept { return std::get_if<MetaList>(&kind); }
  const MetaNameValue* as_name_value() const noexcept { return std::get_if<MetaNameValue>(&kind); }
};

enum class AttrStyle : unsigned char { Outer, Inner };

// `#[meta]` or `#![meta]`. Doc comments arrive as `#[doc = "..."]` from the lexer.
struct Attribute {
  Pound pound;
  AttrStyle style = AttrStyle::Outer;
  std::optional<Not> bang;  // inner attributes only
  DelimSpan bracket;
  Meta meta;

  const Path& path() const noexcept { return meta.path(); }
};

// Every `#[...]` at the current position (none is fine).
ParseResult<std::vector<Attribute>> parse_outer_attributes(ParseStream& input);
// Every `#![...]` at the current position.
ParseResult<std::vector<Attribute>> parse_inner_attributes(ParseStream& input);
// Appends the outer attributes at the current position to `attrs`.
ParseStatus parse_outer_attributes_into(ParseStream& input, std::vector<Attribute>& attrs);

// A meta item: its path, then `(...)`, `[...]`, `{...}`, `= value` or nothing.
ParseResult<Meta> parse_meta(ParseStream& input);
// The rest of a meta item whose path was already read.
ParseResult<Meta> parse_meta_after_path(Path path, ParseStream& input);
// A meta path: an optional leading `::` and `::`-separated identifiers, keywords included.
ParseResult<Path> parse_meta_path(ParseStream& input);

void to_tokens(const Meta& meta, tokens::TokenStreamBuilder& out);
void to_tokens(const MetaList& list, tokens::TokenStreamBuilder& out);
void to_tokens(const MetaNameValue& name_value, tokens::TokenStreamBuilder& out);
void to_tokens(const Attribute& attr, tokens::TokenStreamBuilder& out);
void to_tokens(const std::vector<Attribute>& attrs, tokens::TokenStreamBuilder& out);
Span span_of(const Meta& meta) noexcept;
Span span_of(const MetaList& list) noexcept;
Span span_of(const MetaNameValue& name_value) noexcept;
Span span_of(const Attribute& attr) noexcept;

// Stable, readable renderings that start with the kind: `Meta::Path(doc)`, `Meta::List(...)`,
// `Meta::NameValue(...)`, `Attribute(...)`.
std::string debug_text(const Meta& meta);
std::string debug_text(const MetaList& list);
std::string debug_text(const MetaNameValue& name_value);
std::string debug_text(const Attribute& attr);

}  // namespace vornell::syntax

// See the end of path.hpp.
#include "vornell/syntax/generics.hpp"
