/*
 * Pins down what the lexer accepts, which tokens it makes and how it words and places its errors.
 * Success tables go through `expect_tokens`, which compares a compact description of the stream
 * and then checks that its print lexes back to equal tokens. Error tables compare a line, column
 * and message instead. Further tests cover spans, deep nesting, NUL characters and UTF-8 checks
 * near word boundaries.
 */
#include <gtest/gtest.h>

#include "describe.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::tokens {
namespace {

using test::describe;
using test::lex_error_at;

// `tokens` is in the notation of `describe`, where `~` after a punct means joint.
struct Case {
  const char* input;
  const char* tokens;
};

// On a lex error it records a non-fatal failure and returns an empty stream, so the remaining rows
// of a table still run.
TokenStream must_lex(std::string_view text) {
  LexResult r = lex_at(text);
  if (auto* e = std::get_if<LexError>(&r)) {
    ADD_FAILURE() << "`" << text << "`: " << e->message;
    return {};
  }
  return std::get<TokenStream>(r);
}

// Takes a pointer range so that tables of different lengths can share it.
void expect_tokens(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    TokenStream s = must_lex(c->input);
    EXPECT_EQ(describe(s), c->tokens) << "input: " << c->input;
    // Whatever the lexer makes, its print lexes back to the same tokens.
    TokenStream again = must_lex(to_string(s));
    // Spacing takes part in this comparison, so a printer that put a space inside `->` would fail
    // here even though the same characters came out.
    EXPECT_TRUE(tokens_equal(s, again)) << "input: " << c->input << "\nprinted: " << to_string(s);
  }
}

// Covers the names that could be mistaken for literal prefixes: `b`, `c`, `r`, `br` and `cr` are
// plain identifiers when no quote or `#` follows. Identifiers keep their characters as written, so
// a combining accent stays a separate code point.
TEST(Lexer, identifiers) {
  const Case cases[] = {
      {"a _ _x x1 snake_case CamelCase", "a _ _x x1 snake_case CamelCase"},
      {"r#type r#fn r#x r#async", "r#type r#fn r#x r#async"},
      {"привет 日本語 éa ça_va", "привет 日本語 éa ça_va"},
      {"a\u0301 x\u00b7y", "a\u0301 x\u00b7y"},
      {"b c r br cr bx rb", "b c r br cr bx rb"},
      {"self Self super crate", "self Self super crate"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

// A literal's text is its source spelling, not its value: digit separators, the case of `0XFF`,
// escapes and line continuations survive. An identifier directly after a literal becomes part of
// it as a suffix, even an unknown one such as `4suffix`. In `0x1f32` the `f32` is read as hex
// digits, so there is no suffix.
TEST(Lexer, literals_keep_their_exact_text) {
  const Case cases[] = {
      {"'a' '\\n' '\\'' '\"' '\\u{1F600}' '\\x7f' 'é' '💖' '\\0'",
       "«'a'» «'\\n'» «'\\''» «'\"'» «'\\u{1F600}'» «'\\x7f'» «'é'» «'💖'» «'\\0'»"},
      {"b'a' b'\\xff' b'\\'' b'\\\\'", "«b'a'» «b'\\xff'» «b'\\''» «b'\\\\'»"},
      {R"("" "a\"b" "\u{10FFFF}\t\\" "é💖")", R"(«""» «"a\"b"» «"\u{10FFFF}\t\\"» «"é💖"»)"},
      {"\"line\\\n   continued\" \"two\nlines\"", "«\"line\\\n   continued\"» «\"two\nlines\"»"},
      {R"(b"bytes\x80\0" c"c str\xff" c"é")", R"(«b"bytes\x80\0"» «c"c str\xff"» «c"é"»)"},
      {R"(r"raw \" r#"a"b"# r###"x"##"### r"")", R"(«r"raw \"» «r#"a"b"#» «r###"x"##"###» «r""»)"},
      {R"(br"raw\" br#"x"# cr"c" cr##"y"##)", R"(«br"raw\"» «br#"x"#» «cr"c"» «cr##"y"##»)"},
      {"0 1 123 1_000 0x1F 0XFF 0o17 0b1010_1010 0xdead_BEEF", "«0» «1» «123» «1_000» «0x1F» «0XFF» «0o17» «0b1010_1010» «0xdead_BEEF»"},
      {"1u8 2i64 3usize 0xFFu8 0x1f32 1_u32 4suffix", "«1u8» «2i64» «3usize» «0xFFu8» «0x1f32» «1_u32» «4suffix»"},
      {"1.0 1e10 1E+5 2.5E-3f64 1f32 0.5_f32 1e_3 6.02e23", "«1.0» «1e10» «1E+5» «2.5E-3f64» «1f32» «0.5_f32» «1e_3» «6.02e23»"},
      {"\"s\"suffix 'c'x b'b'y r\"r\"z 1.5e3w", "«\"s\"suffix» «'c'x» «b'b'y» «r\"r\"z» «1.5e3w»"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

TEST(Lexer, floats_follow_rustc) {
  const Case cases[] = {
      {"1..2", "«1» .~ . «2»"},
      {"1...2 1..=2", "«1» .~ .~ . «2» «1» .~ .~ = «2»"},
      {"1.foo() 1.e3 1._x", "«1» . foo ( ) «1» . e3 «1» . _x"},
      {"x.0.1", "x . «0.1»"},
      {"x.0 .1", "x . «0» . «1»"},
      {"1.0.1", "«1.0» . «1»"},
      {"1. (1.) [1.]", "«1.» ( «1.» ) [ «1.» ]"},
      {"1.;", "«1.» ;"},
      {"0x1.foo 0b1.max", "«0x1» . foo «0b1» . max"},
      {"1.2.3.4", "«1.2» . «3.4»"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

// A lifetime is two tokens, a joint `'` and an identifier. The closing quote decides: `'a'` is a
// character, `'ab ` a lifetime. A punct directly before a lifetime or character literal is alone,
// as `<` in `<'a` and the second `=` in `=='y'` show, although `'` is itself a punct character.
TEST(Lexer, lifetimes_and_chars) {
  const Case cases[] = {
      {"'a 'static '_ 'abc", "'~ a '~ static '~ _ '~ abc"},
      {"'r#a 'r#fn", "'~ r#a '~ r#fn"},
      {"&'a T &'a mut x", "& '~ a T & '~ a mut x"},
      {"'a: loop { break 'a; }", "'~ a : loop { break '~ a ; }"},
      {"<'a, 'b: 'a>", "< '~ a , '~ b : '~ a >"},
      {"'a' 'ab 'é 'é'", "«'a'» '~ ab '~ é «'é'»"},
      {"f('x') =='y'", "f ( «'x'» ) =~ = «'y'»"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

TEST(Lexer, punct_spacing) {
  const Case cases[] = {
      {"a+b a + b a+=b", "a + b a + b a +~ = b"},
      {":: -> => ..= <<= >>= != && || ...", ":~ : -~ > =~ > .~ .~ = <~ <~ = >~ >~ = !~ = &~ & |~ | .~ .~ ."},
      {"#[a] #![b] $x ?~@", "# [ a ] #~ ! [ b ] $ x ?~ ~~ @"},
      {"a: :b", "a : : b"},
      {"+// line\n+/* block */+", "+ + +"},
      {"+/+*", "+~ /~ +~ *"},
      {"*/", "*~ /"},
      {"=>()", "=~ > ( )"},
      {"x=1", "x = «1»"},
      {"<>", "<~ >"},
      {"Vec<Vec<u8>>", "Vec < Vec < u8 >~ >"},
      {"% ^ ~ ; , .", "% ^ ~ ; , ."},
      {"-'a' -1", "- «'a'» - «1»"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

TEST(Lexer, whitespace_comments_and_groups) {
  const Case cases[] = {
      {"a\tb\nc\rd\x0b" "e\x0c" "f", "a b c d e f"},
      {"a\u0085b\u200ec\u200fd\u2028e\u2029f", "a b c d e f"},
      {"a // comment\nb /* c /* nested */ d */ e", "a b e"},
      {"a /**/ b /***/ c /*** x ***/ d //// four\ne", "a b c d e"},
      {"a /* /* */ */ b", "a b"},
      {"({[]})", "( { [ ] } )"},
      {"f(a, (b), [c; 2], {d})", "f ( a , ( b ) , [ c ; «2» ] , { d } )"},
      {"", ""},
      {"   \n // only a comment", ""},
      {"a\r\nb", "a b"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

TEST(Lexer, doc_comments_become_attributes) {
  const Case cases[] = {
      {"/// outer", R"(# [ doc = «" outer"» ])"},
      {"//! inner", R"(# ! [ doc = «" inner"» ])"},
      {"/** block */", R"(# [ doc = «" block "» ])"},
      {"/*! inner block */", R"(# ! [ doc = «" inner block "» ])"},
      {"///", R"(# [ doc = «""» ])"},
      {"//!", R"(# ! [ doc = «""» ])"},
      {"/*!*/", R"(# ! [ doc = «""» ])"},
      {"/**\n * two\n */", "# [ doc = «\"\\n * two\\n \"» ]"},
      {"/** a /* nested */ b */", R"(# [ doc = «" a /* nested */ b "» ])"},
      {"/// crlf\r\nx", R"(# [ doc = «" crlf"» ] x)"},
      {"/** crlf\r\n */", R"(# [ doc = «" crlf\n "» ])"},
      {"////not doc\n/**/\n/***/\n/***not doc*/\nx", "x"},
      {"///x\n///y", R"(# [ doc = «"x"» ] # [ doc = «"y"» ])"},
      {"+/// after punct", R"(+ # [ doc = «" after punct"» ])"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

TEST(Lexer, doc_text_is_escaped_like_a_string_literal) {
  const Case cases[] = {
      {R"(/// "quoted" \back\)", R"(# [ doc = «" \"quoted\" \\back\\"» ])"},
      {"/// it's", R"(# [ doc = «" it's"» ])"},
      {"/// tab\there", R"(# [ doc = «" tab\there"» ])"},
      {"/// é 💖 日本", R"(# [ doc = «" é 💖 日本"» ])"},
      {"/// \x01 \u200b \u00ad", R"(# [ doc = «" \u{1} \u{200b} \u{ad}"» ])"},
      {"/// combining a\u0301", R"(# [ doc = «" combining a\u{301}"» ])"},
  };
  expect_tokens(std::begin(cases), std::end(cases));
}

TEST(Lexer, errors_have_a_message_and_a_position) {
  struct ErrorCase {
    const char* input;
    const char* error;
  } cases[] = {
      {"\"abc", "1:1: unterminated double quote string"},
      {"x\n  b\"abc", "2:3: unterminated double quote byte string"},
      {"c\"abc", "1:1: unterminated C string"},
      {"'", "1:1: unterminated character literal"},
      {"a 'b", "ok"},
      {"' ", "1:1: unterminated character literal"},
      {"'\\n", "1:1: unterminated character literal"},
      {"b'a", "1:1: unterminated byte constant"},
      {"r#\"abc\"", "1:1: unterminated raw string"},
      {"r##\"abc\"#", "1:1: unterminated raw string"},
      {"r##a", "1:4: found invalid character; only `#` is allowed in raw string delimitation: a"},
      {"/* a /* b */", "1:1: unterminated block comment"},
      {"x /** a", "1:3: unterminated block doc-comment"},
      {"a € b", "1:3: unknown start of token: \\u{20ac}"},
      {"\\", "1:1: unknown start of token: \\"},
      {"`", "1:1: unknown start of token: `"},
      {"a \xff", "1:3: invalid UTF-8 in source text"},
      {"\xe2\x82", "1:1: invalid UTF-8 in source text"},
      {"\xed\xa0\x80", "1:1: invalid UTF-8 in source text"},
      {"a)", "1:2: unexpected closing delimiter: `)`"},
      {"{ ( }", "1:5: mismatched closing delimiter: `}` for the unclosed `(` at 1:3"},
      {"[\n(\n]", "3:1: mismatched closing delimiter: `]` for the unclosed `(` at 2:1"},
      {"f(a, [b]", "1:2: unclosed delimiter: `(` (the input ends at 1:9)"},
      {"r#self", "1:1: `self` cannot be a raw identifier"},
      {"r#_ r#crate r#super r#Self", "1:1: `_` cannot be a raw identifier"},
      {"'r#_", "1:1: `_` cannot be a raw lifetime"},
      {"foo\"x\"", "1:1: prefix `foo` is unknown"},
      {"k#x", "1:1: prefix `k` is unknown"},
      {"a'b'", "1:1: prefix `a` is unknown"},
      {"'a#", "1:1: prefix `'a` is unknown"},
      {"'1", "1:1: lifetimes cannot start with a number"},
      {"''", "1:1: empty character literal"},
      {"b''", "1:2: empty byte literal"},
      {"'ab'", "1:1: character literal may only contain one codepoint"},
      {"b'ab'", "1:2: byte literal may only contain one byte"},
      {"'\n'", "1:2: character constant must be escaped: `\\n`"},
      {"'\t'", "1:2: character constant must be escaped: `\\t`"},
      {"'''", "1:2: character constant must be escaped: `'`"},
      {"b'é'", "1:3: non-ASCII character in byte literal"},
      {"b\"aé\"", "1:4: non-ASCII character in byte string literal"},
      {"br\"é\"", "1:4: non-ASCII character in raw byte string literal"},
      {"\"\\q\"", "1:2: unknown character escape: `q`"},
      {"'\\\n'", "1:2: unknown character escape: `\\n`"},
      {"\"\\x\"", "1:2: numeric character escape is too short"},
      {"\"\\x4\"", "1:2: numeric character escape is too short"},
      {"\"\\xg0\"", "1:4: invalid character in numeric character escape: `g`"},
      {"'\\x80'", "1:2: out of range hex escape"},
      {"\"\\xFF\"", "1:2: out of range hex escape"},
      {"\"\\u1234\"", "1:2: incorrect unicode escape sequence"},
      {"\"\\u{}\"", "1:2: empty unicode escape"},
      {"\"\\u{_1}\"", "1:5: invalid start of unicode escape: `_`"},
      {"\"\\u{1234567}\"", "1:2: overlong unicode escape"},
      {"\"\\u{12\"", "1:2: unterminated unicode escape"},
      {"\"\\u{12x}\"", "1:7: invalid character in unicode escape: `x`"},
      {"'\\u{D800}'", "1:2: invalid unicode character escape"},
      {"'\\u{110000}'", "1:2: invalid unicode character escape"},
      {"b\"\\u{41}\"", "1:3: unicode escape in byte string"},
      {"b'\\u{41}'", "1:3: unicode escape in byte literal"},
      {"c\"\\0\"", "1:3: null characters in C string literals are not supported"},
      {"c\"\\x00\"", "1:3: null characters in C string literals are not supported"},
      {"c\"\\u{0}\"", "1:3: null characters in C string literals are not supported"},
      {"\"a\rb\"", "1:3: bare CR not allowed in string, use \\r instead"},
      {"r\"a\rb\"", "1:4: bare CR not allowed in raw string"},
      {"/// a\rb", "1:6: bare CR not allowed in doc-comment"},
      {"0b", "1:1: no valid digits found for number"},
      {"0x_", "1:1: no valid digits found for number"},
      {"0b102", "1:5: invalid digit for a base 2 literal"},
      {"0o8", "1:3: invalid digit for a base 8 literal"},
      {"1e", "1:1: expected at least one digit in exponent"},
      {"1.5e+", "1:1: expected at least one digit in exponent"},
      {"0x1.5", "1:1: hexadecimal float literal is not supported"},
      {"0b1.0", "1:1: binary float literal is not supported"},
      {"0o7e3", "1:1: octal float literal is not supported"},
      {"r#\"x\"\u00e9\"#", "ok"},
  };
  for (const auto& c : cases) EXPECT_EQ(lex_error_at(c.input), c.error) << "input: " << c.input;
}

// These inputs need `std::string` literals, because a NUL would end a `const char*` early, or are
// built by repetition.
TEST(Lexer, errors_in_texts_with_nul_or_many_hashes) {
  using namespace std::string_literals;
  EXPECT_EQ(lex_error_at("a\0"s), "1:2: unknown start of token: \\u{0}");
  // 255 hashes is the limit, so 256 fails and the next check accepts exactly 255.
  EXPECT_EQ(lex_error_at("r"s + std::string(256, '#') + "\"x\""),
            "1:1: too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols, but found 256");
  EXPECT_EQ(lex_error_at("r"s + std::string(255, '#') + "\"x\"" + std::string(255, '#')), "ok");
  // A NUL is written `\0` unless a digit follows, when it becomes `\x00`: `\0` before a space
  // stays short, but before `1` the result is `\x001`. The C++ literal is split before that `1` so
  // the compiler does not read an octal escape.
  EXPECT_EQ(describe(must_lex("/// nul\0 nul\x30\n/** a\0"s "1 */")),
            R"(# [ doc = «" nul\0 nul0"» ] # [ doc = «" a\x001 "» ])");
  // Ordinary and raw strings keep a NUL character as it is; a C string, below, rejects it.
  EXPECT_EQ(describe(must_lex("\"a\0b\" r\"\0\""s)), "«\"a\0b\"» «r\"\0\"»"s);
  EXPECT_EQ(lex_error_at("c\"\0\""s), "1:3: null characters in C string literals are not supported");
}

TEST(Lexer, error_spans_cover_the_offending_text) {
  struct SpanCase {
    const char* input;
    const char* range;
  } cases[] = {
      {"a € b", "1:3-1:4"},
      {"x \"abc", "1:3-1:4"},
      {"\"\\q\"", "1:2-1:4"},
      {"'\\u{110000}'", "1:2-1:12"},
      {"( ]", "1:3-1:4"},
      {"f(a", "1:2-1:3"},
      {"r#self", "1:1-1:7"},
      {"foo\"x\"", "1:1-1:4"},
      {"'ab'", "1:1-1:5"},
      {"0b102", "1:5-1:6"},
  };
  for (const auto& c : cases) {
    SourceMap map;
    LexResult r = lex(map, map.add_file("f.rs", c.input));
    // Must be fatal, because `std::get` on the next line would throw if the input had lexed.
    ASSERT_TRUE(std::holds_alternative<LexError>(r)) << c.input;
    const Span span = std::get<LexError>(r).span;
    const auto a = map.start_of(span);
    const auto b = map.end_of(span);
    EXPECT_EQ(std::to_string(a.line) + ":" + std::to_string(a.column) + "-" + std::to_string(b.line) + ":" +
                  std::to_string(b.column),
              c.range)
        << c.input;
  }
}

// A column is a code point, not a byte: the four-byte emoji counts once, which puts `)` at column
// 7. CRLF counts as one line break.
TEST(Lexer, error_columns_count_characters) {
  EXPECT_EQ(lex_error_at("\"💖\" é )"), "1:7: unexpected closing delimiter: `)`");
  EXPECT_EQ(lex_error_at("a\r\nbc )"), "2:4: unexpected closing delimiter: `)`");
}

// Text lexed by `lex_at` has no file to refer to, so the error takes the caller's span and the
// message leaves out the positions that `lex` adds, such as `at 1:3`.
TEST(Lexer, lex_at_errors_carry_the_given_span) {
  LexResult r = lex_at("( ]", Span{7, 9});
  ASSERT_TRUE(std::holds_alternative<LexError>(r));
  EXPECT_EQ(std::get<LexError>(r).message, "mismatched closing delimiter: `]` for the unclosed `(`");
  EXPECT_EQ(std::get<LexError>(r).span, (Span{7, 9}));
  EXPECT_EQ(std::get<LexError>(lex_at("((")).message, "unclosed delimiter: `(`");
}

// A million nested groups would exhaust the stack if lexing, printing or comparing recursed once
// per level. The unclosed error names the innermost parenthesis, the last one opened. `size()`
// counts top-level trees, hence 1 for the whole nest.
TEST(Lexer, deep_nesting_does_not_recurse) {
  const std::size_t depth = 1000000;
  std::string text(depth, '(');
  EXPECT_EQ(lex_error_at(text), "1:1000000: unclosed delimiter: `(` (the input ends at 1:1000001)");
  text.append(depth, ')');
  TokenStream s = must_lex(text);
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(to_string(s), text);
  TokenStream copy = s;
  EXPECT_TRUE(tokens_equal(copy, must_lex(to_string(s))));
}

TEST(Lexer, utf8_checks_at_every_length) {
  // The check reads words; texts of every length around the word sizes end where they should.
  for (std::size_t n = 0; n < 70; ++n) {
    std::string ascii(n, 'a');
    EXPECT_EQ(lex_error_at(ascii), "ok") << n;
    // With n = 37 the check skips one block of 32 bytes, then five single bytes, and must report
    // column 38.
    EXPECT_EQ(lex_error_at(ascii + "\xff"), "1:" + std::to_string(n + 1) + ": invalid UTF-8 in source text") << n;
    // The opening quote shifts the two-byte character by one, so at n = 30 it occupies offsets 31
    // and 32 and straddles the first 32-byte block.
    EXPECT_EQ(lex_error_at("\"" + ascii + "é\""), "ok") << n;
  }
}

// The mark yields no token but still takes up a column, so the `)` after it is at column 2.
TEST(Lexer, byte_order_mark_is_skipped_in_files) {
  EXPECT_EQ(lex_error_at("\xEF\xBB\xBFx"), "ok");
  EXPECT_EQ(lex_error_at("\xEF\xBB\xBF)"), "1:2: unexpected closing delimiter: `)`");
}

}  // namespace
}  // namespace vornell::tokens
