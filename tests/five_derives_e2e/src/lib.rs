//! End-to-end tests of five derives; everything is under `tests/`. They need the dispatch of the
//! core to hand each of these derives to its option record.
