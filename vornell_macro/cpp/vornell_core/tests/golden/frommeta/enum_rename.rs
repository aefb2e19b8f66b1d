// Variants are matched in snake_case, by the container rule, or by their own names.
#[vornell(rename_all = "kebab-case")]
enum Level {
    VeryHigh,
    #[vornell(rename = "LOW")]
    Low,
}
