/*
 * Finds the items in a lexed file that derive one of the names in `derive_names` and works out the
 * tokens each derive receives. `find_derive_sites` walks the top-level trees; at each run of outer
 * attributes it collects the matching derives, tries to parse a declaration from the start of the
 * run, and copies the item without its derive attributes. Positions are indices into the file's
 * shared token buffer, so they pass freely between the helpers.
 */
#include "derive_site.hpp"

#include <algorithm>
#include <cstdint>

#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/parse.hpp"

namespace vornell::expand {

namespace {

using Index = std::uint32_t;

bool is_punct(const tokens::TokenTree& tree, char ch) { return tree.is_punct() && tree.punct().as_char() == ch; }

// An outer attribute `#[...]` starts at `at`: then `after` is the index past it.
bool outer_attribute_at(const tokens::TokenStream& file, Index at, Index& after) {
  // An inner attribute `#![...]` is refused because `!` follows the `#`. `after` is written only
  // on success, so callers read it only when this returns true.
  if (at >= file.end_index() || !is_punct(file.tree_at(at), '#')) return false;
  const Index bracket = file.next_index(at);
  if (bracket >= file.end_index()) return false;
  const tokens::TokenTree group = file.tree_at(bracket);
  if (!group.is_group() || group.group().delimiter() != tokens::Delimiter::Bracket) return false;
  after = file.next_index(bracket);
  return true;
}

// The list inside `derive(...)` when the attribute at `at` is one.
std::optional<tokens::TokenStream> derive_arguments(const tokens::TokenStream& file, Index at) {
  // Needs `outer_attribute_at` to have accepted `at`: the tree after the `#` is taken to be a
  // bracket group without a check.
  const tokens::TokenStream inside = file.tree_at(file.next_index(at)).group().stream();
  std::vector<tokens::TokenTree> trees(inside.begin(), inside.end());
  // The bracket must hold exactly `derive` and one parenthesized group, so `#[inline]` and
  // `#[r#derive(X)]` give nothing.
  if (trees.size() != 2 || !trees[0].is_ident() || trees[0].ident().is_raw() || trees[0].ident().text() != "derive") {
    return std::nullopt;
  }
  if (!trees[1].is_group() || trees[1].group().delimiter() != tokens::Delimiter::Parenthesis) return std::nullopt;
  return trees[1].group().stream();
}

// `NAME`, `vornell::NAME` or `::vornell::NAME` for one of the seven names.
std::optional<DeriveUse> our_derive(const std::vector<tokens::TokenTree>& path) {
  if (path.empty()) return std::nullopt;
  // The path is glued together without spaces so that prefixes can be cut as text:
  // `::vornell::FromMeta` loses 2 characters, then the 9 of `vornell::`, and leaves `FromMeta`. A
  // group or literal in the path means it is no derive name.
  std::string text;
  for (const tokens::TokenTree& tree : path) {
    if (tree.is_ident()) {
      text += tree.ident().to_string();
    } else if (tree.is_punct()) {
      text += tree.punct().as_char();
    } else {
      return std::nullopt;
    }
  }
  if (text.starts_with("::")) text.erase(0, 2);
  if (text.starts_with("vornell::")) text.erase(0, 9);
  const std::vector<std::string>& names = derive_names();
  if (std::find(names.begin(), names.end(), text) == names.end()) return std::nullopt;
  // The span covers the path as written, prefix included, even though the name has lost it.
  return DeriveUse{text, path.front().span().join(path.back().span())};
}

std::vector<DeriveUse> our_derives(const tokens::TokenStream& arguments) {
  std::vector<DeriveUse> uses;
  std::vector<tokens::TokenTree> path;
  auto flush = [&] {
    if (auto use = our_derive(path)) uses.push_back(std::move(*use));
    path.clear();
  };
  for (const tokens::TokenTree& tree : arguments) {
    if (is_punct(tree, ',')) {
      flush();
    } else {
      path.push_back(tree);
    }
  }
  // The last path has no comma after it. With a trailing comma the path is empty here, and
  // `our_derive` turns that down.
  flush();
  return uses;
}

bool names_ours(const tokens::TokenStream& file, Index attribute) {
  std::optional<tokens::TokenStream> arguments = derive_arguments(file, attribute);
  return arguments && !our_derives(*arguments).empty();
}

// Where a declaration that starts at `begin` ends, when it is one.
std::optional<Index> declaration_end(const tokens::TokenStream& file, Index begin) {
  // This view shares the file's buffer, so the cursor position after parsing is an index the
  // caller can use on `file` directly. The session ends with this function, so parse errors are
  // not reported from here; a failed parse only gives nothing.
  const tokens::TokenStream rest(file.shared_buffer(), begin, file.end_index());
  syntax::ParseSession session;
  syntax::ParseStream input(session, rest);
  if (!syntax::parse_derive_input(input)) return std::nullopt;
  return input.cursor().position();
}

// The trees of [begin, end) without the `#[derive(...)]` attributes of the run at its start.
tokens::TokenStream without_derive_attributes(const tokens::TokenStream& file, Index begin, Index end) {
  tokens::TokenStreamBuilder out;
  // Turns false at the first tree that is not part of an attribute and stays so. A derive on a
  // later item, which can be in range when the rest of the file is taken, is therefore copied
  // unchanged.
  bool in_attributes = true;
  for (Index at = begin; at < end;) {
    Index after = 0;
    if (in_attributes && outer_attribute_at(file, at, after)) {
      // Any derive attribute is dropped, also one such as `#[derive(Clone)]` that names none of
      // ours; other attributes are copied tree by tree.
      if (!derive_arguments(file, at)) {
        for (Index i = at; i < after; i = file.next_index(i)) out.push(file.tree_at(i));
      }
      at = after;
      continue;
    }
    in_attributes = false;
    out.push(file.tree_at(at));
    at = file.next_index(at);
  }
  return std::move(out).build();
}

// Our derives named in the attribute run that starts at `begin`, and the index past the run.
std::vector<DeriveUse> derives_in_run(const tokens::TokenStream& file, Index begin, Index& run_end) {
  std::vector<DeriveUse> uses;
  Index at = begin;
  Index after = 0;
  while (outer_attribute_at(file, at, after)) {
    if (auto arguments = derive_arguments(file, at)) {
      for (DeriveUse& use : our_derives(*arguments)) uses.push_back(std::move(use));
    }
    at = after;
  }
  // Equal to `begin` when no attribute starts there, which the caller uses to tell that it must
  // step on by itself.
  run_end = at;
  return uses;
}

}  // namespace

const std::vector<std::string>& derive_names() {
  // Each name must also be a key of the entry table in use: the expander looks it up with `at`,
  // which throws for a missing key.
  static const std::vector<std::string> names = {"FromMeta",  "FromMetaItem",  "FromAttributes", "FromDeriveInput",
                                                 "FromField", "FromTypeParam", "FromVariant"};
  return names;
}

std::vector<DeriveSite> find_derive_sites(const tokens::TokenStream& file) {
  std::vector<DeriveSite> sites;
  Index at = file.begin_index();
  while (at < file.end_index()) {
    Index run_end = at;
    std::vector<DeriveUse> uses = derives_in_run(file, at, run_end);
    if (uses.empty()) {
      // Skips a whole run without our derives, or else a single tree. Without the second case the
      // loop would stand still at any tree that starts no attribute.
      at = run_end > at ? run_end : file.next_index(at);
      continue;
    }
    // Parsing starts at the first attribute of the run, so those written before the derive are
    // kept for a declaration.
    if (std::optional<Index> end = declaration_end(file, at)) {
      sites.push_back({std::move(uses), without_derive_attributes(file, at, *end)});
      at = *end;
      continue;
    }
    // Not a declaration: the compiler would refuse the derive, and the derive gets everything
    // from its attribute on.
    Index first_derive = at;
    Index after = 0;
    while (outer_attribute_at(file, first_derive, after) && !names_ours(file, first_derive)) first_derive = after;
    // Attributes before the first of our derives are left out here: `#[inline]
    // #[derive(FromField)] #[cold] fn f() {}` hands over `#[cold] fn f() {}` and whatever follows
    // it.
    sites.push_back({std::move(uses), without_derive_attributes(file, first_derive, file.end_index())});
    break;
  }
  return sites;
}

}  // namespace vornell::expand
