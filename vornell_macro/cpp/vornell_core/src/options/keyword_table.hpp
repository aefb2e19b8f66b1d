#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "options/parse_attribute.hpp"
#include "util/flag.hpp"
#include "util/spanned_value.hpp"
#include "vornell/syntax/attr.hpp"

// The keywords a record accepts in its helper attributes, as one table per record: each entry
// says how its value is read, whether a repeat is refused, and which keywords it cannot stand
// beside. `parse_keyword` reads an item by the table, so a record's `parse_nested` only says what
// happens to an item that names none of its keywords.
namespace vornell::options {

// How a keyword meets the keywords its entry lists, whichever of the two is written first.
enum class Exclusion : std::uint8_t {
  None,
  // Both values are read; the item written second is reported once per keyword it meets, as
  // "`A` and `B` cannot be used together", A being the keyword whose entry lists B.
  CannotStandBeside,
  // The item written second is refused before its value is read, as "Options `K` and `E` are
  // mutually exclusive", K being that item's own keyword.
  MutuallyExclusive,
};

template <class Record>
struct Keyword {
  using Reader = Result<Unit> (*)(Record&, const syntax::Meta&);
  // The keyword's own name is passed, so that two keywords sharing one slot (`map` and
  // `and_then`) can tell whose value it holds.
  using Query = bool (*)(const Record&, std::string_view keyword);

  std::string_view name;
  // Reads the item's value into the record; a conversion error is returned as it is.
  Reader read = nullptr;
  // Whether the keyword was written already, which makes a repeat a duplicate; none when a
  // repeat replaces the earlier value.
  Query written = nullptr;
  // Whether its value is on (written and not `false`); only then does it meet the keywords it
  // cannot stand beside.
  Query on = nullptr;
  std::span<const std::string_view> excludes{};
  Exclusion exclusion = Exclusion::None;

  constexpr Keyword read_by(Reader reader) const {
    Keyword keyword = *this;
    keyword.read = reader;
    return keyword;
  }
  constexpr Keyword cannot_stand_beside(std::span<const std::string_view> others) const {
    return excluding(others, Exclusion::CannotStandBeside);
  }
  constexpr Keyword mutually_exclusive_with(std::span<const std::string_view> others) const {
    return excluding(others, Exclusion::MutuallyExclusive);
  }

 private:
  constexpr Keyword excluding(std::span<const std::string_view> others, Exclusion how) const {
    Keyword keyword = *this;
    keyword.excludes = others;
    keyword.exclusion = how;
    return keyword;
  }
};

// Whether an option was written, and whether it is on: written and not `false`. Conflicts are
// between options that are on, and code generation takes an option that is off as absent.
template <class T>
bool is_written(const std::optional<T>& slot) noexcept {
  return slot.has_value();
}
inline bool is_written(const util::Flag& flag) noexcept { return flag.is_present(); }

template <class T>
bool is_on(const std::optional<T>& slot) noexcept {
  return slot.has_value();
}
inline bool is_on(const std::optional<bool>& slot) noexcept { return slot.value_or(false); }
inline bool is_on(const std::optional<util::SpannedValue<bool>>& slot) noexcept { return slot && slot->value(); }
inline bool is_on(const util::Flag& flag) noexcept { return flag.is_present(); }

namespace keyword_detail {

template <class Member>
struct MemberOf;
template <class Record, class Value>
struct MemberOf<Value Record::*> {
  using record = Record;
  using value = Value;
};

template <auto Slot>
using RecordOf = typename MemberOf<decltype(Slot)>::record;
template <auto Slot>
using ValueOf = typename MemberOf<decltype(Slot)>::value;

template <auto Slot>
bool written(const RecordOf<Slot>& record, std::string_view) {
  return options::is_written(record.*Slot);
}

template <auto Slot>
bool on(const RecordOf<Slot>& record, std::string_view) {
  return options::is_on(record.*Slot);
}

Error duplicate(std::string_view keyword);
Error cannot_stand_together(std::string_view lister, std::string_view listed);
Error mutually_exclusive(std::string_view keyword, std::string_view other);

template <class Record>
constexpr const Keyword<Record>* find(std::span<const Keyword<Record>> table, std::string_view name) {
  for (const Keyword<Record>& keyword : table) {
    if (keyword.name == name) return &keyword;
  }
  return nullptr;
}

// Every pair that `keyword` is part of, as (the entry that lists, the entry listed, the one of
// the two that is not `keyword`): `keyword`'s own list first, then the lists of the other entries
// in table order. So one list serves both orders in which a pair can be written.
template <class Record, class Visit>
void for_each_pair(std::span<const Keyword<Record>> table, const Keyword<Record>& keyword, Visit visit) {
  for (std::string_view listed : keyword.excludes) {
    const Keyword<Record>& other = *find(table, listed);
    visit(keyword, other, other);
  }
  for (const Keyword<Record>& lister : table) {
    for (std::string_view listed : lister.excludes) {
      if (listed == keyword.name) visit(lister, keyword, lister);
    }
  }
}

// A keyword whose repeat replaces it cannot tell whether it was written, so it is never on.
template <class Record>
bool keyword_on(const Keyword<Record>& keyword, const Record& record) {
  if (keyword.on) return keyword.on(record, keyword.name);
  return keyword.written && keyword.written(record, keyword.name);
}

template <class Record>
std::optional<Error> refusal(std::span<const Keyword<Record>> table, const Keyword<Record>& keyword,
                             const Record& record) {
  std::optional<Error> refused;
  for_each_pair(table, keyword,
                [&](const Keyword<Record>& lister, const Keyword<Record>&, const Keyword<Record>& other) {
                  if (refused || lister.exclusion != Exclusion::MutuallyExclusive) return;
                  if (keyword_on(other, record)) refused = mutually_exclusive(keyword.name, other.name);
                });
  return refused;
}

template <class Record>
Result<Unit> report_conflicts(std::span<const Keyword<Record>> table, const Keyword<Record>& keyword,
                              const Record& record, const syntax::Meta& item) {
  Accumulator errors = Error::accumulator();
  for_each_pair(table, keyword,
                [&](const Keyword<Record>& lister, const Keyword<Record>& listed, const Keyword<Record>& other) {
                  if (lister.exclusion != Exclusion::CannotStandBeside) return;
                  if (!keyword_on(keyword, record) || !keyword_on(other, record)) return;
                  errors.push(cannot_stand_together(lister.name, listed.name).with_span(item));
                });
  return errors.finish();
}

}  // namespace keyword_detail

// Reads the item's value by the `FromMeta` of the slot's type and stores it; the reader of most
// keywords, and the last step of those that check something first.
template <auto Slot>
Result<Unit> read_value(keyword_detail::RecordOf<Slot>& record, const syntax::Meta& item) {
  using Value = keyword_detail::ValueOf<Slot>;
  Result<Value> value = FromMeta<Value>::from_meta(item);
  if (!value) return std::move(value).error();
  record.*Slot = std::move(value).value();
  return Unit{};
}

// A keyword whose value is read by the `FromMeta` of the slot's type; a repeat is refused.
template <auto Slot>
constexpr Keyword<keyword_detail::RecordOf<Slot>> once(std::string_view name) {
  return {.name = name,
          .read = &read_value<Slot>,
          .written = &keyword_detail::written<Slot>,
          .on = &keyword_detail::on<Slot>};
}

// A keyword whose value is read by the `FromMeta` of the slot's type; a repeat replaces it.
template <auto Slot>
constexpr Keyword<keyword_detail::RecordOf<Slot>> latest(std::string_view name) {
  return {.name = name, .read = &read_value<Slot>};
}

// Whether every keyword is named once and every list names other keywords of the table, each
// pair once; checked when the table is compiled. (Its hooks are not looked at: a sanitizer build
// does not let a constant expression compare a function's address with null.)
template <class Record>
consteval bool well_formed(std::span<const Keyword<Record>> table) {
  for (const Keyword<Record>& keyword : table) {
    if (keyword.excludes.empty() != (keyword.exclusion == Exclusion::None)) return false;
    for (const Keyword<Record>& other : table) {
      if (&other != &keyword && other.name == keyword.name) return false;
    }
    for (std::string_view listed : keyword.excludes) {
      const Keyword<Record>* other = keyword_detail::find(table, listed);
      if (other == nullptr || other == &keyword) return false;
      for (std::string_view back : other->excludes) {
        if (back == keyword.name) return false;
      }
    }
  }
  return true;
}

// The names of the table's keywords, in table order.
template <class Record>
std::vector<std::string_view> keyword_names(std::span<const Keyword<Record>> table) {
  std::vector<std::string_view> names;
  for (const Keyword<Record>& keyword : table) names.push_back(keyword.name);
  return names;
}

// Reads `item` by the entry of `table` that its path names: a repeat is refused before the value
// is read, then a keyword it is mutually exclusive with, then the value is read and stored, and
// then every keyword it cannot stand beside is reported, all at the item. None when the path
// names no keyword of the table.
template <class Record>
std::optional<Result<Unit>> parse_keyword(std::span<const Keyword<Record>> table, Record& record,
                                          const syntax::Meta& item) {
  const Keyword<Record>* keyword = nullptr;
  for (const Keyword<Record>& entry : table) {
    if (is_keyword(item.path(), entry.name)) {
      keyword = &entry;
      break;
    }
  }
  if (keyword == nullptr) return std::nullopt;
  if (keyword->written && keyword->written(record, keyword->name)) {
    return Result<Unit>(keyword_detail::duplicate(keyword->name).with_span(item));
  }
  if (std::optional<Error> refused = keyword_detail::refusal(table, *keyword, record)) {
    return Result<Unit>(std::move(*refused).with_span(item));
  }
  Result<Unit> read = keyword->read(record, item);
  if (!read) return read;
  return keyword_detail::report_conflicts(table, *keyword, record, item);
}

// The same, with a path that names none of the table's keywords refused as unknown, without a
// suggestion.
template <class Record>
Result<Unit> parse_keyword_or_unknown(std::span<const Keyword<Record>> table, Record& record,
                                      const syntax::Meta& item) {
  if (std::optional<Result<Unit>> read = parse_keyword(table, record, item)) return std::move(*read);
  return Error::unknown_field_path(item.path()).with_span(item);
}

}  // namespace vornell::options
