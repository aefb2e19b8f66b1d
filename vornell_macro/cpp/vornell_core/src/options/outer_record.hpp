#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/outer_from.hpp"
#include "options/parse_attribute.hpp"
#include "options/parse_data.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/ident.hpp"

// What the option records of the five outer derives share. Each record R derives from
// `OuterRecord<R>`, holds an `OuterFrom` as `base`, is made from that base alone, and adds its
// own rows:
//
//   - `static std::span<const Receiver<R>> receivers()`: the receiver fields only its derive
//     knows, in test order (`ident` and `attrs` are the base's);
//   - optionally `std::optional<Result<Unit>> parse_own_nested(const syntax::Meta&)`: its own
//     container keywords, tested before the base's (none when it gives no answer);
//   - optionally `void validate_own_body(Accumulator&) const`: body rules after the base's.
//
// The sequence of the constructor (`construct`; a record with a rule after the body runs it on
// the result), the refusal of variants, the reading of receivers and the hand-over of everything
// else to the base are the same for all five.
namespace vornell::options {

template <class Record>
struct Receiver {
  std::string_view name;
  std::optional<syntax::Ident> Record::*slot;
};

template <class Record>
class OuterRecord {
 public:
  // Start the base, read the container's helper attributes, then the body; the first step that
  // fails ends the construction with all of its problems.
  static Result<Record> construct(const syntax::DeriveInput& di) {
    Result<OuterFrom> base = OuterFrom::start(di);
    if (!base) return std::move(base).error();
    Result<Record> read = parse_attributes(Record(std::move(base).value()), di.attrs);
    if (!read) return std::move(read).error();
    return parse_body(std::move(read).value(), di.data);
  }

  Result<Unit> parse_nested(const syntax::Meta& item) {
    if constexpr (requires { self().parse_own_nested(item); }) {
      if (std::optional<Result<Unit>> own = self().parse_own_nested(item)) return std::move(*own);
    }
    return self().base.parse_nested(item);
  }

  Result<Unit> parse_variant(const syntax::Variant& variant) { return refuse_variant(variant); }

  // A receiver takes the field's identifier and nothing else of it; every other field goes to
  // the base.
  Result<Unit> parse_field(const syntax::Field& field) {
    if (field.ident) {
      for (const Receiver<Record>& receiver : Record::receivers()) {
        if (!ident_is(*field.ident, receiver.name)) continue;
        self().*(receiver.slot) = *field.ident;
        return Unit{};
      }
    }
    return self().base.parse_field(field);
  }

  void validate_body(Accumulator& errors) const {
    self().base.validate_body(errors);
    if constexpr (requires { self().validate_own_body(errors); }) self().validate_own_body(errors);
  }

 private:
  Record& self() { return static_cast<Record&>(*this); }
  const Record& self() const { return static_cast<const Record&>(*this); }
};

}  // namespace vornell::options
