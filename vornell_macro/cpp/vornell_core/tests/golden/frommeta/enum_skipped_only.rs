// Skipped variants have no arms, but their names are offered as alternatives; a skipped word
// variant still answers the word.
enum Hidden {
    #[vornell(skip, word)]
    A,
    #[vornell(skip)]
    B(u8, u8),
}
