//! Generated code compiles wherever the user's declaration does: declarations written by
//! `macro_rules!`, field names equal to the generated code's own locals, standard names shadowed
//! or out of scope, and attributes named by paths of several segments.

mod attribute_paths;
mod hostile_names;
mod macro_written;
mod shadowed_names;
