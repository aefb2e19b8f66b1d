//! Runtime of vornell: what the derived option parsers call.
