#pragma once

// Quasi-quotation: Rust-text templates with #placeholders, and what can be bound to them.
#include "vornell/quote/binding.hpp"
#include "vornell/quote/sequence.hpp"
#include "vornell/quote/template.hpp"
#include "vornell/quote/to_tokens.hpp"

