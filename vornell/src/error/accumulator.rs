//! The collector of one parsing step's errors.

use super::{Error, Result};

const DEFUSED: &str = "vornell internal error: Accumulator accessed after defuse";

/// Collects the errors of one parsing step so that the step reports all of them, not only the
/// first.
///
/// End every accumulator with [`finish`](Self::finish), [`finish_with`](Self::finish_with) or
/// [`into_inner`](Self::into_inner). Dropping a live accumulator panics, so that no error is
/// lost in silence, unless the thread is already panicking.
#[derive(Debug)]
#[must_use = "an accumulator must be finished"]
pub struct Accumulator(Option<Vec<Error>>);

impl Default for Accumulator {
    /// A live accumulator with no errors.
    fn default() -> Self {
        Accumulator(Some(Vec::new()))
    }
}

impl Accumulator {
    /// The value of a success; the error of a failure is kept and the result is none.
    pub fn handle<T>(&mut self, result: Result<T>) -> Option<T> {
        match result {
            Ok(value) => Some(value),
            Err(error) => {
                self.push(error);
                None
            }
        }
    }

    /// Keeps an error.
    pub fn push(&mut self, error: Error) {
        self.live().push(error);
    }

    /// The errors kept so far, in the order they came.
    pub fn errors(&self) -> &[Error] {
        self.0.as_deref().expect(DEFUSED)
    }

    /// The kept errors, ending the accumulator.
    pub fn into_inner(mut self) -> Vec<Error> {
        self.0.take().expect(DEFUSED)
    }

    /// Success when no error was kept, else the kept errors as one.
    pub fn finish(self) -> Result<()> {
        self.finish_with(())
    }

    /// `value` when no error was kept, else the kept errors as one.
    pub fn finish_with<T>(self, value: T) -> Result<T> {
        let errors = self.into_inner();
        if errors.is_empty() {
            Ok(value)
        } else {
            Err(Error::multiple(errors))
        }
    }

    fn live(&mut self) -> &mut Vec<Error> {
        self.0.as_mut().expect(DEFUSED)
    }
}

impl Drop for Accumulator {
    fn drop(&mut self) {
        // A panic in progress must not turn into a second one.
        if std::thread::panicking() {
            return;
        }
        match self.0.as_ref().map(Vec::len) {
            None => {}
            Some(0) => panic!("vornell::error::Accumulator dropped without being finished"),
            Some(lost) => panic!(
                "vornell::error::Accumulator dropped without being finished. {} errors were lost.",
                lost
            ),
        }
    }
}
