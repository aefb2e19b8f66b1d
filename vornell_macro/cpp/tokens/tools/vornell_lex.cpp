// vornell-lex FILE: prints the canonical text of a Rust source file, or
// FILE:LINE:COL: error: MESSAGE and exits 1 at its first lex error.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vornell-lex FILE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "vornell-lex: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  vornell::tokens::SourceMap map;
  const auto file = map.add_file(argv[1], text.str());
  auto result = vornell::tokens::lex(map, file);
  if (auto* error = std::get_if<vornell::tokens::LexError>(&result)) {
    const auto at = map.start_of(error->span);
    std::cerr << at.file << ":" << at.line << ":" << at.column << ": error: " << error->message << "\n";
    return 1;
  }
  std::cout << vornell::tokens::to_string(std::get<vornell::tokens::TokenStream>(result)) << "\n";
  return 0;
}
