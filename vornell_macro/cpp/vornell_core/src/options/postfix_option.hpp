#pragma once

#include <optional>
#include <string_view>

#include "codegen/postfix_transform.hpp"
#include "error/result.hpp"
#include "options/keyword_table.hpp"
#include "vornell/syntax/attr.hpp"

// `map = P` and `and_then = P`: two keywords that share one slot. A second transform by the same
// keyword is a duplicate; the table entry of `map` makes one by the other keyword a refusal.
namespace vornell::options {

namespace keyword_detail {

Result<Unit> store_transform(std::optional<codegen::PostfixTransform>& slot, const syntax::Meta& item);

template <auto Slot>
Result<Unit> read_transform(RecordOf<Slot>& record, const syntax::Meta& item) {
  return store_transform(record.*Slot, item);
}

// The slot holds a transform that this keyword made.
template <auto Slot>
bool made_by(const RecordOf<Slot>& record, std::string_view keyword) {
  return (record.*Slot) && (record.*Slot)->method == keyword;
}

}  // namespace keyword_detail

// The entry of `map` or of `and_then`, whose path is read into the transform slot.
template <auto Slot>
constexpr Keyword<keyword_detail::RecordOf<Slot>> transform(std::string_view name) {
  return {.name = name,
          .read = &keyword_detail::read_transform<Slot>,
          .written = &keyword_detail::made_by<Slot>};
}

// What `map` cannot stand beside.
inline constexpr std::string_view kMapExcludes[] = {"and_then"};

}  // namespace vornell::options
