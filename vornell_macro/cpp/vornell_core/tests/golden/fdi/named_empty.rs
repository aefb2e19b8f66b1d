// A named struct with no fields and no options: the smallest general body.
struct Empty {}
