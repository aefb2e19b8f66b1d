// The container default is declared after the accumulator is finished; the transform applies to
// the built value.
#[vornell(default = "Opts::new", and_then = "Opts::check")]
struct Opts {
    a: u8,
    #[vornell(default = "seven")]
    b: u8,
}
