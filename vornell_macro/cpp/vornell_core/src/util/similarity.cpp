/*
 * Scores how alike two texts are. Both are decoded to characters first, matching then counts what
 * they share and how much of it is out of order, and the Jaro formula turns those counts into a
 * score. The Winkler form decodes once and uses the same characters for the score and for the
 * prefix.
 */
#include "util/similarity.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "util/chars.hpp"

namespace vornell::util {

namespace {

struct Matching {
  std::size_t matches = 0;
  std::size_t transpositions = 0;
};

// Characters match when equal and no farther apart than half the longer length, less one;
// each character of `b` matches at most once. Transpositions are the matched characters that
// stand in a different order, counted in pairs.
Matching match_characters(const std::u32string& a, const std::u32string& b) {
  const std::size_t window = std::max(a.size(), b.size()) / 2;
  // Two texts of length 6 give a window of 3 and a reach of 2; the test keeps the unsigned
  // subtraction from wrapping at window 0.
  const std::size_t reach = window > 0 ? window - 1 : 0;
  std::vector<bool> a_matched(a.size(), false);
  std::vector<bool> b_matched(b.size(), false);
  Matching result;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // When `a` is much longer than `b`, `lo` can pass `hi`, and the inner loop then does not run.
    const std::size_t lo = i > reach ? i - reach : 0;
    const std::size_t hi = std::min(b.size(), i + reach + 1);
    for (std::size_t j = lo; j < hi; ++j) {
      if (!b_matched[j] && a[i] == b[j]) {
        a_matched[i] = b_matched[j] = true;
        ++result.matches;
        break;
      }
    }
  }
  // Both sides hold equally many matched characters, so this walk in step stays inside
  // `b_matched`. MARTHA and MARHTA differ at T and H: two out of order, one transposition.
  std::size_t j = 0;
  std::size_t out_of_order = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[j]) ++j;
    if (a[i] != b[j]) ++out_of_order;
    ++j;
  }
  result.transpositions = out_of_order / 2;
  return result;
}

double jaro_of_chars(const std::u32string& a, const std::u32string& b) {
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  const Matching m = match_characters(a, b);
  // Without a match the last term below would divide by zero.
  if (m.matches == 0) return 0.0;
  const double matches = static_cast<double>(m.matches);
  // MARTHA and MARHTA: (6/6 + 6/6 + 5/6) / 3 = 0.944.
  return (matches / static_cast<double>(a.size()) + matches / static_cast<double>(b.size()) +
          static_cast<double>(m.matches - m.transpositions) / matches) /
         3.0;
}

std::size_t common_prefix(const std::u32string& a, const std::u32string& b, std::size_t limit) {
  std::size_t n = 0;
  while (n < limit && n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

double jaro(std::string_view a, std::string_view b) { return jaro_of_chars(decode_chars(a), decode_chars(b)); }

double jaro_winkler(std::string_view a, std::string_view b) {
  const std::u32string left = decode_chars(a);
  const std::u32string right = decode_chars(b);
  const double score = jaro_of_chars(left, right);
  if (score <= 0.7) return score;
  const double prefix = static_cast<double>(common_prefix(left, right, 4));
  // With the prefix MAR, 0.944 rises to 0.944 + 0.1 * 3 * 0.056 = 0.961; the last factor keeps the
  // score from passing 1.
  return score + 0.1 * prefix * (1.0 - score);
}

}  // namespace vornell::util
