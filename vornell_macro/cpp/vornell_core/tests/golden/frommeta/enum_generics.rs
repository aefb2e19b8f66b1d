// The parameters used by variants that are not skipped are bounded.
enum Either<L, R, S> {
    Left(L),
    Right { value: R },
    #[vornell(skip)]
    Skipped(S),
}
