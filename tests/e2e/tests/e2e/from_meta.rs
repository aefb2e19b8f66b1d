//! Option types deriving FromMeta read meta items of every form.

use vornell::FromMeta;

fn meta(text: &str) -> syn::Meta {
    syn::parse_str(text).unwrap()
}

fn error_text<T: std::fmt::Debug>(result: vornell::Result<T>) -> String {
    result.unwrap_err().to_string()
}

#[derive(Debug, FromMeta, PartialEq)]
#[vornell(rename_all = "camelCase")]
struct Limits {
    max_depth: u8,
    #[vornell(default)]
    verbose: bool,
    #[vornell(multiple)]
    include: Vec<String>,
    #[vornell(skip)]
    cache: Option<u8>,
}

#[test]
fn named_struct_reads_its_list() {
    let limits = Limits::from_meta(&meta(r#"x(maxDepth = 3, include = "a", include = "b")"#)).unwrap();
    assert_eq!(
        limits,
        Limits { max_depth: 3, verbose: false, include: vec!["a".into(), "b".into()], cache: None }
    );
}

#[test]
fn named_struct_reports_every_problem() {
    let text = error_text(Limits::from_meta(&meta("x(verbose, cache = 1, verbose)")));
    assert!(text.contains("cache"), "{text}");
    assert!(text.contains("Duplicate field `verbose`"), "{text}");
    assert!(text.contains("Missing field `maxDepth`"), "{text}");
}

#[derive(Debug, FromMeta, PartialEq)]
#[vornell(default = "Tuning::new", map = "Tuning::checked")]
struct Tuning {
    level: u8,
}

impl Tuning {
    fn new() -> Self {
        Tuning { level: 4 }
    }
    fn checked(self) -> Self {
        Tuning { level: self.level.min(9) }
    }
}

#[test]
fn container_default_and_transform() {
    assert_eq!(Tuning::from_meta(&meta("x()")).unwrap(), Tuning { level: 4 });
    assert_eq!(Tuning::from_meta(&meta("x(level = 20)")).unwrap(), Tuning { level: 9 });
}

#[derive(Debug, FromMeta, PartialEq)]
struct Wrapper(u8);

#[derive(Debug, FromMeta, PartialEq)]
struct Marker;

#[test]
fn newtype_and_unit_struct() {
    assert_eq!(Wrapper::from_meta(&meta("x = 5")).unwrap(), Wrapper(5));
    assert_eq!(Marker::from_meta(&meta("x")).unwrap(), Marker);
    assert!(Marker::from_meta(&meta("x(a)")).is_err());
}

#[derive(Debug, FromMeta, PartialEq)]
enum Mode {
    #[vornell(word)]
    Fast,
    Slow(u8),
    Custom {
        level: u8,
        #[vornell(default)]
        loud: bool,
    },
    #[vornell(skip)]
    #[allow(dead_code)]
    Hidden(u8, u8),
    Maybe(Option<u8>),
}

#[test]
fn enum_reads_words_strings_and_lists() {
    assert_eq!(Mode::from_meta(&meta("m")).unwrap(), Mode::Fast);
    assert_eq!(Mode::from_meta(&meta(r#"m = "fast""#)).unwrap(), Mode::Fast);
    assert_eq!(Mode::from_meta(&meta("m(fast)")).unwrap(), Mode::Fast);
    assert_eq!(Mode::from_meta(&meta("m(fast(anything))")).unwrap(), Mode::Fast);
    assert_eq!(Mode::from_meta(&meta("m(slow = 3)")).unwrap(), Mode::Slow(3));
    assert_eq!(Mode::from_meta(&meta("m(custom(level = 2))")).unwrap(), Mode::Custom { level: 2, loud: false });
    assert_eq!(Mode::from_meta(&meta(r#"m = "maybe""#)).unwrap(), Mode::Maybe(None));
}

#[test]
fn enum_refuses_what_selects_no_variant() {
    assert!(error_text(Mode::from_meta(&meta("m(custom(loud))"))).contains("level"));
    assert!(error_text(Mode::from_meta(&meta("m(custom)"))).contains("non-list"));
    assert!(error_text(Mode::from_meta(&meta("m(hidden)"))).contains("hidden"));
    assert!(error_text(Mode::from_meta(&meta(r#"m = "custom""#))).contains("literal"));
    assert!(error_text(Mode::from_meta(&meta(r#"m = "slow""#))).contains("literal"));
    assert!(Mode::from_meta(&meta("m(fast, slow = 1)")).is_err());
    assert!(Mode::from_meta(&meta("m()")).is_err());
}

// `r#x` and `x` are one identifier: a raw field, and a helper keyword written raw, are read
// under either spelling.
#[derive(Debug, FromMeta, PartialEq)]
struct RawNames {
    r#fn_x: u8,
    r#type: Option<String>,
    #[vornell(r#rename = "other", r#default)]
    renamed: u8,
}

#[test]
fn raw_and_plain_spellings_name_one_field() {
    let plain = RawNames::from_meta(&meta(r#"x(fn_x = 1, type = "t", other = 2)"#)).unwrap();
    let raw = RawNames::from_meta(&meta(r#"x(r#fn_x = 1, r#type = "t", r#other = 2)"#)).unwrap();
    assert_eq!(plain, RawNames { r#fn_x: 1, r#type: Some("t".into()), renamed: 2 });
    assert_eq!(raw, plain);
    assert_eq!(error_text(RawNames::from_meta(&meta("x(fn_x = 1, r#fn_x = 2)"))), "Duplicate field `fn_x`");
    assert_eq!(
        error_text(RawNames::from_meta(&meta("x(fn_x = 1, r#fn_y = 1)"))),
        "Unknown field: `fn_y`. Did you mean `fn_x`?"
    );
    assert_eq!(Mode::from_meta(&meta("m(r#slow = 3)")).unwrap(), Mode::Slow(3));
}

#[derive(Debug, FromMeta)]
enum Never {}

#[test]
fn enum_without_variants_accepts_nothing() {
    assert!(Never::from_meta(&meta("m")).is_err());
    assert!(Never::from_meta(&meta(r#"m = "a""#)).is_err());
    assert!(Never::from_meta(&meta("m(a)")).is_err());
}

#[derive(Debug, FromMeta, PartialEq)]
enum Either<L, R> {
    Left(L),
    Right { value: R },
}

#[test]
fn generic_enum_bounds_its_parameters() {
    let right: Either<u8, String> = Either::from_meta(&meta(r#"e(right(value = "v"))"#)).unwrap();
    assert_eq!(right, Either::Right { value: "v".into() });
}
