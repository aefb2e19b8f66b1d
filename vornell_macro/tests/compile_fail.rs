//! Derive-time diagnostics in the real compiler: each case's .stderr pins the message and the span.

#[test]
fn ui() {
    let cases = trybuild::TestCases::new();
    cases.compile_fail("tests/ui/*.rs");
}
