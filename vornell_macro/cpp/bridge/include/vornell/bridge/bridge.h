/* The C ABI between the Rust adapter (vornell_macro) and the C++ core. */
#ifndef VORNELL_BRIDGE_BRIDGE_H
#define VORNELL_BRIDGE_BRIDGE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define VORNELL_BRIDGE_NOEXCEPT noexcept
extern "C" {
#else
#define VORNELL_BRIDGE_NOEXCEPT
#endif

/* What `vornell_bridge_run` runs: the seven derives in the order of the declaration table, and a
   round trip that decodes the input and encodes it again without running any derive. */
enum {
  VORNELL_ENTRY_FROM_META = 0,
  VORNELL_ENTRY_FROM_META_ITEM = 1,
  VORNELL_ENTRY_FROM_ATTRIBUTES = 2,
  VORNELL_ENTRY_FROM_DERIVE_INPUT = 3,
  VORNELL_ENTRY_FROM_FIELD = 4,
  VORNELL_ENTRY_FROM_TYPE_PARAM = 5,
  VORNELL_ENTRY_FROM_VARIANT = 6,
  VORNELL_ENTRY_ROUND_TRIP = 7
};

/* The status of an output: its data is a token buffer, or a panic's UTF-8 text, or nothing
   because even the panic text could not be allocated. */
enum {
  VORNELL_OUTPUT_TOKENS = 0,
  VORNELL_OUTPUT_PANIC = 1,
  VORNELL_OUTPUT_OUT_OF_MEMORY = 2
};

typedef struct VornellOutput {
  const uint8_t* data;
  size_t size;
  uint32_t status;
  /* Owns `data`; only `vornell_bridge_free` looks at it. */
  void* owner;
} VornellOutput;

/* In the token buffers, a span handle indexes the adapter's table of incoming spans, 0 being
   the call site. Bit 31 of a handle is a flag, not part of the index: an output handle N with it
   set is located at span N but resolves names at the mixed site (0 with the bit is the mixed
   site itself). Incoming handles never carry it. */
#define VORNELL_SPAN_MIXED_SITE 0x80000000u

/* Runs `entry` on the token buffer [input, input + size) and fills `output`. Never throws; every
   failure of the core arrives as a panic. Holds no state: calls may come from any thread. */
void vornell_bridge_run(uint32_t entry, const uint8_t* input, size_t size,
                        VornellOutput* output) VORNELL_BRIDGE_NOEXCEPT;

/* Releases what `vornell_bridge_run` put into `output` and empties it. */
void vornell_bridge_free(VornellOutput* output) VORNELL_BRIDGE_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
