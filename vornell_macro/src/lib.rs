//! The declaration table of vornell's derives.
