/*
 * Matches delimiters while lexing. open pushes the record index and source offset onto open_,
 * close checks the innermost entry and links the two records by index, and check_all_closed
 * reports what is left at the end of the input. The code after each fail call relies on it not
 * returning.
 */
#include "lexer_impl.hpp"

namespace vornell::tokens::lexing {
namespace {

using detail::Record;
using detail::RecordKind;

// Both tables are indexed by the numeric value of Delimiter, so their order must follow that enum.
constexpr char kOpenChar[] = {'(', '{', '[', ' '};
constexpr char kCloseChar[] = {')', '}', ']', ' '};

std::string quoted(char c) { return std::string("`") + c + "`"; }

}  // namespace

void Lexer::open(Delimiter delimiter) {
  open_.push_back(OpenGroup{record_count(), pos_});
  push_record(Record{RecordKind::Open, static_cast<std::uint8_t>(delimiter), 0, 0, 0, 0, span(pos_, pos_ + 1)});
  ++pos_;
}

void Lexer::close(Delimiter delimiter) {
  const auto d = static_cast<std::uint8_t>(delimiter);
  if (open_.empty()) fail("unexpected closing delimiter: " + quoted(kCloseChar[d]), pos_, pos_ + 1);
  const std::uint32_t open_index = open_.back().record;
  Record& open_record = buffer_->records[open_index];
  // For `(a]` the error is placed at the `]` and also names the `(` and where it was opened.
  if (open_record.flag != d) {
    const std::uint32_t open_at = open_.back().offset;
    fail("mismatched closing delimiter: " + quoted(kCloseChar[d]) + " for the unclosed " +
             quoted(kOpenChar[open_record.flag]) + where(open_at),
         pos_, pos_ + 1);
  }
  open_.pop_back();
  const auto index = record_count();
  open_record.a = index;
  push_record(Record{RecordKind::Close, d, 0, 0, open_index, 0, span(pos_, pos_ + 1)});
  ++pos_;
}

// Reports the innermost open group: `(a [b` complains about the `[`.
void Lexer::check_all_closed() {
  if (open_.empty()) return;
  const Record& open_record = buffer_->records[open_.back().record];
  const std::uint32_t open_at = open_.back().offset;
  std::string end = where(size_);
  if (!end.empty()) end = " (the input ends" + end + ")";
  fail("unclosed delimiter: " + quoted(kOpenChar[open_record.flag]) + end, open_at, open_at + 1);
}

}  // namespace vornell::tokens::lexing
