//! The calls into the C++ core.

use std::ffi::c_void;

use crate::wire;
use crate::wire::tokens::Tokens;

/// What the core runs: the seven derives in the order of the declaration table, and a round trip
/// that decodes the input and encodes it again without running any derive. The numbers are the
/// entry ids of the bridge's C header.
#[derive(Clone, Copy, Debug)]
#[repr(u32)]
pub enum Entry {
    FromMeta = 0,
    FromMetaItem = 1,
    FromAttributes = 2,
    FromDeriveInput = 3,
    FromField = 4,
    FromTypeParam = 5,
    FromVariant = 6,
    #[cfg_attr(not(test), allow(dead_code))]
    RoundTrip = 7,
}

const OUTPUT_TOKENS: u32 = 0;
const OUTPUT_PANIC: u32 = 1;
const OUTPUT_OUT_OF_MEMORY: u32 = 2;

#[repr(C)]
struct Output {
    data: *const u8,
    size: usize,
    status: u32,
    owner: *mut c_void,
}

extern "C" {
    fn vornell_bridge_run(entry: u32, input: *const u8, size: usize, output: *mut Output);
    fn vornell_bridge_free(output: *mut Output);
}

/// The core's answer, released when dropped (also while a panic unwinds).
pub struct Answer(Output);

impl Answer {
    pub fn bytes(&self) -> &[u8] {
        if self.0.data.is_null() {
            return &[];
        }
        // SAFETY: the bridge hands out `size` readable bytes at `data`, owned by `owner` until
        // `vornell_bridge_free`, which only `drop` calls.
        unsafe { std::slice::from_raw_parts(self.0.data, self.0.size) }
    }
}

impl Drop for Answer {
    fn drop(&mut self) {
        // SAFETY: the output was filled by `vornell_bridge_run` and is freed exactly once.
        unsafe { vornell_bridge_free(&mut self.0) }
    }
}

/// Runs `entry` on a token buffer: the output buffer, or the text of the core's panic.
pub fn call(entry: Entry, input: &[u8]) -> Result<Answer, String> {
    let mut output = Output {
        data: std::ptr::null(),
        size: 0,
        status: OUTPUT_TOKENS,
        owner: std::ptr::null_mut(),
    };
    // SAFETY: `input` is readable for its length during the call; the bridge catches every C++
    // exception, so nothing unwinds into Rust.
    unsafe { vornell_bridge_run(entry as u32, input.as_ptr(), input.len(), &mut output) };
    let answer = Answer(output);
    match answer.0.status {
        OUTPUT_TOKENS => Ok(answer),
        OUTPUT_PANIC => Err(String::from_utf8_lossy(answer.bytes()).into_owned()),
        OUTPUT_OUT_OF_MEMORY => Err("vornell internal error: out of memory".to_owned()),
        status => Err(format!("vornell bridge: unknown output status {status}")),
    }
}

/// One derive: the input crosses to the core, and its answer comes back with the input's spans,
/// built in the token types `T`.
pub fn expand<T: Tokens>(entry: Entry, input: proc_macro2::TokenStream) -> T::Stream {
    let encoded = wire::encode(input);
    let answer = match call(entry, &encoded.bytes) {
        Ok(answer) => answer,
        Err(text) => panic!("{}", text),
    };
    let spans: Vec<T::Span> = encoded.spans.into_iter().map(T::span_of).collect();
    match wire::decode::<T>(answer.bytes(), &spans) {
        Ok(output) => output,
        Err(error) => panic!("vornell bridge: malformed token buffer from the core: {error}"),
    }
}

#[cfg(test)]
mod tests;
