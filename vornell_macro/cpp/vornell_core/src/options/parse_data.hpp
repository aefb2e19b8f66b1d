#pragma once

#include <utility>

#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "panic.hpp"
#include "vornell/syntax/derive.hpp"

namespace vornell::options {

// A record that takes the fields or the variants of the deriving type's body one at a time, then
// looks at the whole body. Records that take no variants answer each with `refuse_variant`.
template <class Record>
concept ParseData = requires(Record& record, const Record& view, const syntax::Field& field,
                             const syntax::Variant& variant, Accumulator& errors) {
  { record.parse_field(field) } -> std::same_as<Result<Unit>>;
  { record.parse_variant(variant) } -> std::same_as<Result<Unit>>;
  view.validate_body(errors);
};

// What a record that accepts no enum says of each variant: "Unexpected meta-item format
// `enum variant`", at the variant.
Result<Unit> refuse_variant(const syntax::Variant& variant);

// Walks the body in declaration order, then runs the record's body rules, and reports every
// problem of the body together.
template <ParseData Record>
Result<Record> parse_body(Record record, const syntax::Data& body) {
  Accumulator errors = Error::accumulator();
  if (const syntax::DataStruct* data_struct = body.as_struct()) {
    for (const syntax::Field& field : data_struct->fields.fields()) errors.handle(record.parse_field(field));
  } else if (const syntax::DataEnum* data_enum = body.as_enum()) {
    for (const syntax::Variant& variant : data_enum->variants) errors.handle(record.parse_variant(variant));
  } else {
    // The start step refuses unions, so none ever gets here.
    throw Panic("internal error: entered unreachable code");
  }
  record.validate_body(errors);
  return errors.finish_with(std::move(record));
}

}  // namespace vornell::options
