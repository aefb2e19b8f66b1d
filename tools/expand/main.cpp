// vornell-expand [--tokens] [FILE]: what one of our derives makes of the item in a Rust source
// file (standard input without FILE), outside the compiler. Prints the generated code (through
// rustfmt when it is on PATH, canonical tokens with --tokens); compile errors as
// `error: MESSAGE` and ` --> FILE:LINE:COL` with exit code 1; a panic as `panicked: TEXT` with
// exit code 101; bad usage, an unreadable file or output that cannot be written with exit code 2.
#include <iostream>
#include <string>
#include <vector>

#include "expand.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return vornell::expand::run(args, std::cin, std::cout, std::cerr);
}
