#pragma once

#include <concepts>
#include <string_view>
#include <utility>
#include <vector>

#include "ast/nested_meta.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "vornell/syntax/attr.hpp"

namespace vornell::options {

// A record that takes the items of helper attributes `#[vornell(...)]` one at a time.
template <class Record>
concept ParseAttribute = requires(Record& record, const syntax::Meta& item) {
  { record.parse_nested(item) } -> std::same_as<Result<Unit>>;
};

// Whether the path is exactly the identifier `keyword`: one segment, no leading `::`, no
// arguments. `r#rename` is the identifier `rename`, so either spelling matches.
bool is_keyword(const syntax::Path& path, std::string_view keyword) noexcept;

// `#[vornell(...)]`: the path is the single identifier `vornell`.
bool is_helper_attribute(const syntax::Attribute& attr);

namespace detail {

// The items of a helper attribute's list, or the error of a list that does not split. An
// attribute that is not a list panics.
Result<std::vector<ast::NestedMeta>> helper_items(const syntax::Attribute& attr);
// The meta item of one list item; a literal panics.
const syntax::Meta& helper_meta(const ast::NestedMeta& item);

}  // namespace detail

// Reads one helper attribute into `target`, every item, and reports all their problems.
template <ParseAttribute Record>
Result<Unit> parse_attr(const syntax::Attribute& attr, Record& target) {
  Result<std::vector<ast::NestedMeta>> items = detail::helper_items(attr);
  if (!items) return std::move(items).error();
  Accumulator errors = Error::accumulator();
  for (const ast::NestedMeta& item : *items) errors.handle(target.parse_nested(detail::helper_meta(item)));
  return errors.finish();
}

// Reads every helper attribute among `attrs` into `record`, as if they stood in one attribute.
template <ParseAttribute Record>
Result<Record> parse_attributes(Record record, const std::vector<syntax::Attribute>& attrs) {
  Accumulator errors = Error::accumulator();
  for (const syntax::Attribute& attr : attrs) {
    if (is_helper_attribute(attr)) errors.handle(parse_attr(attr, record));
  }
  return errors.finish_with(std::move(record));
}

}  // namespace vornell::options
