// Nothing accepted: every body is refused at run time.
#[vornell(supports())]
struct Opts {}
