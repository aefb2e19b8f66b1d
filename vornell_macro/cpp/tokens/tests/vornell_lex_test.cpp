/*
 * Runs the built `vornell-lex` program as a child process and checks its exit status and combined
 * output. `write_temp` supplies the input files, and `run_vornell_lex` returns what the shell
 * command printed. Status 0 stands for success, 1 for a lex error and 2 for wrong usage or an
 * unreadable file.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace {

struct ProgramRun {
  int status;
  std::string output;
};

// Runs vornell-lex with `args`, standard error joined to standard output.
ProgramRun run_vornell_lex(const std::string& args) {
  // Only the program path is quoted here; `args` reaches the shell as given, so a path with spaces
  // needs quotes of its own.
  const std::string command = std::string("'") + VORNELL_LEX_PROGRAM + "' " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  std::array<char, 4096> chunk;
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), n);
  // The exit status is available only once the pipe is closed, after the output has been read to
  // its end.
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::filesystem::path write_temp(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program is started. Binary mode keeps the line ends as written.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(VornellLex, prints_the_canonical_text_of_a_file) {
  const auto path = write_temp("vornell_lex_ok.rs", "/// Doc\nstruct A<'a>{x: &'a u8}\n");
  ProgramRun r = run_vornell_lex(path.string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "# [doc = \" Doc\"] struct A < 'a > { x : & 'a u8 }\n");
  std::filesystem::remove(path);
}

TEST(VornellLex, reports_the_first_lex_error_with_its_position) {
  const auto path = write_temp("vornell_lex_bad.rs", "fn f() {\n    let s = \"open;\n");
  ProgramRun r = run_vornell_lex(path.string());
  EXPECT_EQ(r.status, 1);
  // The position is that of the opening quote: four spaces and the eight characters of `let s = `
  // put it in column 13.
  EXPECT_EQ(r.output, path.string() + ":2:13: error: unterminated double quote string\n");
  std::filesystem::remove(path);
}

TEST(VornellLex, usage_errors) {
  EXPECT_EQ(run_vornell_lex("").status, 2);
  ProgramRun missing = run_vornell_lex("/nonexistent/file.rs");
  // Shares its status with the missing argument above, so the message is what tells the two apart.
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.output.find("cannot read"), std::string::npos);
}

TEST(VornellLex, lexes_the_example_options_file) {
  ProgramRun r = run_vornell_lex(std::string("'") + VORNELL_SOURCE_DIR + "/examples/options.rs'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("# [vornell (attributes (my_macro) , forward_attrs (allow , doc))]"), std::string::npos);
}

}  // namespace
