//! The derives and a sample macro built on them, in the real compiler: each case's .stderr pins
//! the messages and the spans that the user sees.

#[test]
fn ui() {
    let cases = trybuild::TestCases::new();
    cases.compile_fail("tests/ui/*.rs");
    cases.compile_fail("tests/ui-fdi/*.rs");
    cases.pass("tests/pass/*.rs");
}
