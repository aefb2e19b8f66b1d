//! The derives' own diagnostics and panics, as rustc shows them: message and span, pinned in the
//! `.stderr` file beside each case.

#[test]
fn derive_time_diagnostics() {
    let cases = trybuild::TestCases::new();
    cases.compile_fail("tests/ui/*.rs");
}
