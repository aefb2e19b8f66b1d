// A unit struct reads a bare word; its container options emit nothing.
#[vornell(default, map = f)]
struct Marker;
