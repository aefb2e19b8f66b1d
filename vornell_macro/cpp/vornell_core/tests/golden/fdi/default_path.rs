// A default function, named by a string.
#[vornell(attributes(foo), default = "Opts::make")]
struct Opts {
    name: String,
}
