// Every problem of the container's helper attributes, reported together.
use vornell::FromDeriveInput;

#[derive(FromDeriveInput)]
#[vornell(defualt, default, default = "make", map = f, and_then = g)]
#[vornell(rename_all = "Title Case", allow_unknown_fields, allow_unknown_fields = false, a::b = 1)]
struct Opts {}

fn main() {}
