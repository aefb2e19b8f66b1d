// No fields: every item of the list is unknown, without alternatives.
struct Empty {}
