/*
 * Turns a variant into an error result, which `parse_body` then accumulates.
 */
#include "options/parse_data.hpp"

namespace vornell::options {

Result<Unit> refuse_variant(const syntax::Variant& variant) {
  return Error::unsupported_format("enum variant").with_span(variant);
}

}  // namespace vornell::options
