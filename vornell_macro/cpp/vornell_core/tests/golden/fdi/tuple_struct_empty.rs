// A tuple struct without fields is read like a unit struct.
struct Nothing();
