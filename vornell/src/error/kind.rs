//! What went wrong: the kinds of error and their messages.

use std::fmt;

use super::did_you_mean::did_you_mean;
use super::Error;

/// The kind of an [`Error`], with its payload. Its display text is the error's message.
#[derive(Clone, Debug)]
#[non_exhaustive]
pub enum ErrorKind {
    /// A message of its own.
    Custom(String),
    /// A field given twice.
    DuplicateField(String),
    /// A required field that was not given.
    MissingField(String),
    /// A body or field list of a shape that is not accepted.
    UnsupportedShape {
        /// The shape that was found.
        observed: String,
        /// The shapes that would have been accepted.
        expected: Option<String>,
    },
    /// A name that no field answers to.
    UnknownField(ErrorUnknownField),
    /// A meta item of a form the value does not accept (`word`, `list`, ...).
    UnexpectedFormat(String),
    /// A value of a type the value does not accept (`string`, `bool`, ...).
    UnexpectedType(String),
    /// A value outside the accepted ones.
    UnknownValue(String),
    /// A list with fewer items than needed.
    TooFewItems(usize),
    /// A list with more items than allowed.
    TooManyItems(usize),
    /// Several errors together.
    Multiple(Vec<Error>),
}

impl fmt::Display for ErrorKind {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            ErrorKind::Custom(text) => f.write_str(text),
            ErrorKind::DuplicateField(name) => write!(f, "Duplicate field `{}`", name),
            ErrorKind::MissingField(name) => write!(f, "Missing field `{}`", name),
            ErrorKind::UnsupportedShape { observed, expected } => {
                write!(f, "Unsupported shape `{}`", observed)?;
                match expected {
                    Some(expected) => write!(f, ". Expected {}.", expected),
                    None => Ok(()),
                }
            }
            ErrorKind::UnknownField(field) => fmt::Display::fmt(field, f),
            ErrorKind::UnexpectedFormat(format) => {
                write!(f, "Unexpected meta-item format `{}`", format)
            }
            ErrorKind::UnexpectedType(ty) => write!(f, "Unexpected type `{}`", ty),
            ErrorKind::UnknownValue(value) => write!(f, "Unknown literal value `{}`", value),
            ErrorKind::TooFewItems(min) => write!(f, "Too few items: Expected at least {}", min),
            ErrorKind::TooManyItems(max) => {
                write!(f, "Too many items: Expected no more than {}", max)
            }
            ErrorKind::Multiple(errors) => fmt_multiple(errors, f),
        }
    }
}

fn fmt_multiple(errors: &[Error], f: &mut fmt::Formatter<'_>) -> fmt::Result {
    if let [only] = errors {
        return fmt::Display::fmt(only, f);
    }
    f.write_str("Multiple errors: (")?;
    for (index, error) in errors.iter().enumerate() {
        if index > 0 {
            f.write_str(", ")?;
        }
        fmt::Display::fmt(error, f)?;
    }
    f.write_str(")")
}

/// An unknown name, with the closest known name when one is close enough.
#[derive(Clone, Debug)]
pub struct ErrorUnknownField {
    name: String,
    did_you_mean: Option<(f64, String)>,
}

impl ErrorUnknownField {
    /// The unknown name without a suggestion.
    pub fn new(name: &str) -> Self {
        ErrorUnknownField {
            name: name.to_owned(),
            did_you_mean: None,
        }
    }

    /// The unknown name with the most similar of the alternatives as its suggestion.
    pub fn with_alts<T: AsRef<str>>(name: &str, alternatives: &[T]) -> Self {
        ErrorUnknownField {
            name: name.to_owned(),
            did_you_mean: did_you_mean(name, alternatives),
        }
    }

    /// The unknown name as written.
    pub fn name(&self) -> &str {
        &self.name
    }

    /// The suggested alternative.
    pub fn did_you_mean(&self) -> Option<&str> {
        self.did_you_mean
            .as_ref()
            .map(|(_, alternative)| alternative.as_str())
    }

    /// Lets further alternatives compete with the current suggestion; one replaces it only
    /// with a strictly higher score.
    pub(crate) fn add_alts<T: AsRef<str>>(&mut self, alternatives: &[T]) {
        let Some((score, alternative)) = did_you_mean(&self.name, alternatives) else {
            return;
        };
        if self
            .did_you_mean
            .as_ref()
            .map_or(true, |(best, _)| score > *best)
        {
            self.did_you_mean = Some((score, alternative));
        }
    }
}

impl fmt::Display for ErrorUnknownField {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "Unknown field: `{}`", self.name)?;
        match self.did_you_mean() {
            Some(alternative) => write!(f, ". Did you mean `{}`?", alternative),
            None => Ok(()),
        }
    }
}
