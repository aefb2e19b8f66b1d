// No variants: every name is unknown, every string an unknown value, no word.
enum Never {}
