//! End-to-end tests of the FromDeriveInput derive; everything is under `tests/`.
