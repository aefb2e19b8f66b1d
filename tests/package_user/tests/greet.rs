//! The derive in the compiler, from the packages alone.

use package_user::Greet;

#[derive(Greet)]
struct Plain;

#[derive(Greet)]
#[greet(name = "Ada", loud, repeat(times = 2, separator = " "))]
struct Hello;

#[derive(Greet)]
#[greet(repeat(times = 3))]
struct Echo {
    _unused: u8,
}

#[test]
fn greetings_follow_the_options() {
    assert_eq!(Plain::greet(), "Hello, Plain!");
    assert_eq!(Hello::greet(), "HELLO, ADA! HELLO, ADA!");
    assert_eq!(Echo::greet(), "Hello, Echo!Hello, Echo!Hello, Echo!");
}
