//! The accumulator: collecting the errors of one step and its release rule.

mod support;

use support::{diag, meta, panic_text, written};
use vornell::Error;

#[test]
fn finishing_at_once_succeeds_with_the_value() {
    assert!(Error::accumulator().finish().is_ok());
    assert_eq!(Error::accumulator().finish_with(7).unwrap(), 7);
    assert!(vornell::error::Accumulator::default().finish().is_ok());
}

#[test]
fn one_collected_error_is_that_error_itself() {
    let item = meta("x");
    let mut errors = Error::accumulator();
    errors.push(Error::custom("only").with_span(&item));
    let error = errors.finish_with("value").unwrap_err();
    assert_eq!(error.len(), 1);
    assert_eq!(written(error), [diag("only", Some("1:1-1:2"))]);
}

#[test]
fn collected_errors_are_written_in_order() {
    let mut errors = Error::accumulator();
    errors.push(Error::custom("A"));
    errors.push(Error::custom("B"));
    assert_eq!(errors.errors().len(), 2);
    assert_eq!(
        written(errors.finish().unwrap_err()),
        [diag("A", None), diag("B", None)]
    );
}

#[test]
fn handle_returns_a_success_and_keeps_a_failure() {
    let mut errors = Error::accumulator();
    assert_eq!(errors.handle(Ok(3)), Some(3));
    assert!(errors.errors().is_empty());
    assert_eq!(errors.handle::<u8>(Err(Error::custom("bad"))), None);
    let kept: Vec<String> = errors
        .into_inner()
        .into_iter()
        .map(|e| e.to_string())
        .collect();
    assert_eq!(kept, ["bad"]);
}

#[test]
fn releasing_a_live_accumulator_panics_with_the_number_of_lost_errors() {
    let empty = panic_text(|| drop(Error::accumulator()));
    assert_eq!(
        empty,
        "vornell::error::Accumulator dropped without being finished"
    );
    let three = panic_text(|| {
        let mut errors = Error::accumulator();
        for text in ["a", "b", "c"] {
            errors.push(Error::custom(text));
        }
    });
    assert_eq!(
        three,
        "vornell::error::Accumulator dropped without being finished. 3 errors were lost."
    );
}

#[test]
fn releasing_during_a_panic_stays_quiet() {
    let text = panic_text(|| {
        let mut errors = Error::accumulator();
        errors.push(Error::custom("lost"));
        panic!("the first panic");
    });
    assert_eq!(text, "the first panic");
}
