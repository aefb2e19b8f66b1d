//! Three mistakes in using the sample derive `Describe`: the build fails, and the compiler
//! points at each of them.

use describe::Describe;

/// A typo in an option's name.
#[derive(Describe)]
#[describe(titel = "Broken", version = 1)]
pub struct Misspelt;

/// A value of the wrong type: `version` is a number.
#[derive(Describe)]
#[describe(version = "two")]
pub struct WrongType;

/// An enum, where the macro describes only structs.
#[derive(Describe)]
pub enum NotAStruct {
    First,
}
