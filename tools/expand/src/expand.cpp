/*
 * Runs the derives named in a Rust source text and prints what they generate. `run` reads the
 * arguments and the text, then passes them through `expand_or_report_panic` to `expand_file`,
 * which lexes the text, finds the deriving items and calls the entry from the table for each
 * derive. Compile errors are split from each output and printed at once, while the remaining code
 * gathers in one stream that is printed last. The exit code travels back the same way, and a
 * failed flush of the output replaces it.
 */
#include "expand.hpp"

#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <variant>

#include "derive_site.hpp"
#include "panic.hpp"
#include "rustfmt.hpp"
#include "source_file.hpp"
#include "vornell/entry/entry.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/nesting.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/source_map.hpp"

namespace vornell::expand {

namespace {

constexpr const char* kUsageText = "usage: vornell-expand [--tokens] [FILE]\n";

// No `file` means standard input.
struct Options {
  bool tokens_only = false;
  std::optional<std::string> file;
};

// Bad usage is reported here and gives nothing.
std::optional<Options> parse_args(const std::vector<std::string>& args, std::ostream& err) {
  Options options;
  for (const std::string& arg : args) {
    if (arg == "--tokens") {
      options.tokens_only = true;
    } else if (arg == "-h" || arg == "--help") {
      err << kUsageText;
      return std::nullopt;
    } else if (arg.starts_with("-") && arg != "-") {
      err << "vornell-expand: unknown option `" << arg << "`\n" << kUsageText;
      return std::nullopt;
    } else if (options.file) {
      err << "vornell-expand: one file at most\n" << kUsageText;
      return std::nullopt;
    } else {
      options.file = arg;
    }
  }
  // Done after the loop so that "-" counts as a file while arguments are read: "- a.rs" is refused
  // as two files.
  if (options.file == "-") options.file.reset();
  return options;
}

std::optional<std::string> read_source(const Options& options, std::istream& in, std::ostream& err) {
  if (!options.file) {
    // Empty input sets failbit on `text`, but str() still gives the empty string, so it counts as
    // a successful read.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::variant<std::string, ReadFailure> read = read_source_file(*options.file);
  if (auto* failure = std::get_if<ReadFailure>(&read)) {
    err << "vornell-expand: cannot read " << *options.file << ": " << failure->reason << "\n";
    return std::nullopt;
  }
  // Getting from the moved variant moves the text out instead of copying it.
  return std::get<std::string>(std::move(read));
}

struct Diagnostic {
  std::string message;
  tokens::Span span;
};

// The compile errors of a derive's output, taken out of it; the rest stays in `code`.
std::vector<Diagnostic> take_compile_errors(const tokens::TokenStream& output, tokens::TokenStream& code) {
  // A vector gives the indexed look-ahead used below. It holds the top-level trees only, so an
  // invocation nested in a group stays in the code.
  std::vector<tokens::TokenTree> trees(output.begin(), output.end());
  std::vector<Diagnostic> diagnostics;
  tokens::TokenStreamBuilder rest;
  for (std::size_t i = 0; i < trees.size();) {
    // `::core::compile_error! { "m" }` is eight trees: two colons, `core` at 2, two colons,
    // `compile_error` at 5, `!`, and the group at 7. The size check comes first because it guards
    // the indexing after it.
    const bool invocation = i + 8 <= trees.size() && trees[i + 2].is_ident() &&
                            trees[i + 2].ident().text() == "core" && trees[i + 5].is_ident() &&
                            trees[i + 5].ident().text() == "compile_error" && trees[i + 7].is_group();
    const tokens::TokenStream inside = invocation ? trees[i + 7].group().stream() : tokens::TokenStream();
    // Anything but a single literal in the group gives no message to take, so the trees are then
    // kept as code.
    if (invocation && inside.size() == 1 && (*inside.begin()).is_literal()) {
      const std::string message = syntax::Lit::from_token((*inside.begin()).literal()).str_value();
      diagnostics.push_back({message, trees[i].span().join(trees[i + 7].group().span())});
      // Steps over the whole invocation: one found at 0 continues at 8.
      i += 8;
      continue;
    }
    rest.push(trees[i]);
    ++i;
  }
  code = std::move(rest).build();
  return diagnostics;
}

// The call site of a derive is the path that names it in `#[derive(...)]`.
tokens::SourceMap::Location where(const tokens::SourceMap& map, tokens::Span span, const DeriveUse& use) {
  // A call-site span names no place of its own in the item, so the derive's path stands in for it.
  return map.start_of(span.is_call_site() ? use.call_site : span);
}

void print_error(std::ostream& err, std::string_view message, const tokens::SourceMap::Location& at,
                 std::string_view file) {
  err << "error: " << message << "\n --> " << file << ":" << at.line << ":" << at.column << "\n";
}

void print_code(const tokens::TokenStream& code, const Options& options, std::ostream& out) {
  // Leaves before the newline is added, so a run that yields only errors prints nothing at all.
  if (code.empty()) return;
  const std::string text = tokens::to_string(code) + "\n";
  std::optional<std::string> formatted;
  if (!options.tokens_only) formatted = format_with_rustfmt(text);
  // Falls back to the canonical text when formatting was not asked for or gave nothing.
  out << formatted.value_or(text);
}

int expand_file(const Options& options, std::string text, std::ostream& out, std::ostream& err,
                const EntryTable& entries) {
  const std::string file_name = options.file.value_or("<stdin>");
  tokens::SourceMap map;
  const tokens::SourceMap::FileId file = map.add_file(file_name, std::move(text));
  auto lexed = tokens::lex(map, file);
  // A lex error ends the run before any derive is called, because there are no tokens to search.
  if (auto* failure = std::get_if<tokens::LexError>(&lexed)) {
    print_error(err, failure->message, map.start_of(failure->span), file_name);
    return kCompileErrors;
  }
  std::vector<DeriveSite> sites = find_derive_sites(std::get<tokens::TokenStream>(lexed));
  if (sites.empty()) {
    err << "vornell-expand: no item in " << file_name << " derives FromMeta, FromMetaItem, FromAttributes, "
        << "FromDeriveInput, FromField, FromTypeParam or FromVariant\n";
    return kUsage;
  }
  tokens::TokenStreamBuilder generated;
  std::size_t errors = 0;
  // Items go in file order and derives in the order found on each item, so two derives on A and
  // one on B make three calls, A's first.
  for (const DeriveSite& site : sites) {
    for (const DeriveUse& use : site.derives) {
      tokens::TokenStream code;
      // The call is evaluated once, before the first pass of the loop, and fills `code`, so `code`
      // is complete below even when there are no errors. A name missing from `entries` makes `at`
      // throw, which the caller reports as a panic.
      for (const Diagnostic& d : take_compile_errors(entries.at(use.name)(site.item), code)) {
        print_error(err, d.message, where(map, d.span, use), file_name);
        ++errors;
      }
      // Code that came along with errors is kept and printed too.
      generated.extend(code);
    }
  }
  print_code(std::move(generated).build(), options, out);
  return errors > 0 ? kCompileErrors : kExpanded;
}

int expand_or_report_panic(const Options& options, std::string text, std::ostream& out, std::ostream& err,
                           const EntryTable& entries) {
  // Code is printed as the last step of `expand_file`, so a panic in a derive loses the code of
  // the derives before it, while errors already written to `err` remain.
  try {
    // On a stack sized for the deepest nesting the parser reads, as inside the compiler.
    return syntax::with_nesting_stack([&] { return expand_file(options, std::move(text), out, err, entries); });
  } catch (const Panic& panic) {
    err << "panicked: " << panic.text() << "\n";
  } catch (const std::exception& failure) {
    err << "panicked: " << failure.what() << "\n";
  }
  return kPanicked;
}

}  // namespace

const EntryTable& plugin_entries() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const EntryTable table = {
      {"FromMeta", entry::derive_from_meta},           {"FromMetaItem", entry::derive_from_meta_item},
      {"FromAttributes", entry::derive_from_attributes}, {"FromDeriveInput", entry::derive_from_input},
      {"FromField", entry::derive_field},              {"FromTypeParam", entry::derive_type_param},
      {"FromVariant", entry::derive_variant},
  };
  return table;
}

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const EntryTable& entries) {
  std::optional<Options> options = parse_args(args, err);
  if (!options) return kUsage;
  std::optional<std::string> text = read_source(*options, in, err);
  if (!text) return kCannotReadOrWrite;
  // Kept aside, because the flush below may still overrule it: compile errors (1) with a failed
  // write end as 2.
  const int code = expand_or_report_panic(*options, std::move(*text), out, err, entries);
  // A failed write can show only when the buffered output is flushed, so the flush decides.
  if (!out.flush()) {
    err << "vornell-expand: cannot write the output\n";
    return kCannotReadOrWrite;
  }
  return code;
}

}  // namespace vornell::expand
