// Struct variants read their lists with an accumulator of their own, under the container's
// allow_unknown_fields; an empty struct variant has no slots.
#[vornell(allow_unknown_fields)]
enum Shape {
    Circle {
        radius: f64,
        #[vornell(default)]
        filled: bool,
    },
    Empty {},
}
