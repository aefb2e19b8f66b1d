//! A declaration whose `#[describe(...)]` attribute has a typo: the build fails, and the
//! compiler points at `titel`.

use describe::Describe;

#[derive(Describe)]
#[describe(titel = "Broken", version = 1)]
pub struct Broken;
