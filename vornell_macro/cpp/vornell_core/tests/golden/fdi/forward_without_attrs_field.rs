// Forwarding with nowhere to forward to: nothing is declared for it.
#[vornell(attributes(foo), forward_attrs)]
struct Opts {
    name: String,
}
