//! The suggestion for a misspelt name.

/// Alternatives at or below this similarity are too far from the name to be worth suggesting.
const THRESHOLD: f64 = 0.8;

/// The alternative most similar to `name` by Jaro-Winkler, with its score, when one scores
/// strictly above the threshold. Among equal scores the earlier alternative wins.
pub(crate) fn did_you_mean<'a, I, T>(name: &str, alternatives: I) -> Option<(f64, String)>
where
    I: IntoIterator<Item = &'a T>,
    T: AsRef<str> + ?Sized + 'a,
{
    let mut best: Option<(f64, &str)> = None;
    for alternative in alternatives {
        let alternative = alternative.as_ref();
        let score = strsim::jaro_winkler(name, alternative);
        let beats_best = best.map_or(true, |(best_score, _)| score > best_score);
        if score > THRESHOLD && beats_best {
            best = Some((score, alternative));
        }
    }
    best.map(|(score, alternative)| (score, alternative.to_owned()))
}
