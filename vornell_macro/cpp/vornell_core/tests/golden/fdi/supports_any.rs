// `any` accepts every body.
#[vornell(supports(any))]
struct Opts {}
