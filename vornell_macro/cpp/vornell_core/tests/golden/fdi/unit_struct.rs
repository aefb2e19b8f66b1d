// A unit struct builds its value with an empty record literal.
struct Marker;
