//! The shared test vectors (testdata/vectors, described in its README): the same cases the C++
//! core is checked against, so that both implementations keep one behaviour.

mod support;

use std::path::{Path, PathBuf};

use proc_macro2::{Span, TokenStream, TokenTree};
use quote::ToTokens;
use serde_json::{json, Map, Value};
use support::{compact, range_text, Diagnostic};
use vornell::ast::NestedMeta;
use vornell::util::{Flag, PathList, SpannedValue};
use vornell::{Error, FromMeta};

fn vector_dir() -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join("../testdata/vectors")
}

#[test]
fn every_vector_holds() {
    let dir = vector_dir();
    let Ok(entries) = std::fs::read_dir(&dir) else {
        eprintln!("no test vectors at {}; skipped", dir.display());
        return;
    };
    let mut files: Vec<PathBuf> = entries
        .map(|entry| entry.expect("a directory entry").path())
        .filter(|path| path.extension().is_some_and(|ext| ext == "json"))
        .collect();
    files.sort();
    let mut failures = Vec::new();
    let mut count = 0;
    for file in &files {
        let (ran, failed) = run_file(file);
        count += ran;
        failures.extend(failed);
    }
    eprintln!("{} vector cases in {} files", count, files.len());
    assert!(
        failures.is_empty(),
        "{} failing vector cases:\n{}",
        failures.len(),
        failures.join("\n")
    );
}

/// Runs every case of one file; returns the number run and the failures, each named
/// `FILE: CASE: what differs`.
fn run_file(file: &Path) -> (usize, Vec<String>) {
    let file_name = file.file_name().unwrap().to_string_lossy().into_owned();
    let text = std::fs::read_to_string(file).expect("a readable vector file");
    let root: Value =
        serde_json::from_str(&text).unwrap_or_else(|e| panic!("{}: {}", file_name, e));
    let family = root["family"]
        .as_str()
        .unwrap_or_else(|| panic!("{}: no family", file_name));
    let runner =
        runner_of(family).unwrap_or_else(|| panic!("{}: unknown family `{}`", file_name, family));
    let cases = root["cases"]
        .as_array()
        .unwrap_or_else(|| panic!("{}: no cases", file_name));
    let mut failures = Vec::new();
    for case in cases {
        let case = case.as_object().expect("a case object");
        let name = case
            .get("name")
            .and_then(Value::as_str)
            .unwrap_or("?")
            .to_owned();
        let outcome = std::panic::catch_unwind(|| runner(case));
        let problem = match outcome {
            Ok(Ok(())) => continue,
            Ok(Err(problem)) => problem,
            Err(payload) => panic_payload(payload),
        };
        failures.push(format!("{}: {}: {}", file_name, name, problem));
    }
    (cases.len(), failures)
}

type Outcome = Result<(), String>;
type Case = Map<String, Value>;

fn runner_of(family: &str) -> Option<fn(&Case) -> Outcome> {
    Some(match family {
        "jaro_winkler" => jaro_winkler,
        "errors" => errors,
        "type_names" => type_names,
        "path_to_string" => path_text,
        "parse_meta_list" => parse_meta_list,
        "from_meta" => from_meta,
        "accumulator" => accumulator,
        _ => return None,
    })
}

fn panic_payload(payload: Box<dyn std::any::Any + Send>) -> String {
    let text = payload
        .downcast_ref::<String>()
        .cloned()
        .or_else(|| payload.downcast_ref::<&str>().map(|t| (*t).to_owned()))
        .unwrap_or_default();
    format!("panicked: {}", text)
}

/// Refuses keys a runner does not know, so that no kind of case is skipped in silence.
fn known_keys(case: &Case, known: &[&str]) -> Outcome {
    for key in case.keys() {
        if !key.starts_with('_') && key != "name" && !known.contains(&key.as_str()) {
            return Err(format!("unknown key `{}`", key));
        }
    }
    Ok(())
}

fn text<'a>(case: &'a Case, key: &str) -> Result<&'a str, String> {
    case.get(key)
        .and_then(Value::as_str)
        .ok_or_else(|| format!("`{}` is not a text", key))
}

fn expect_eq<T: PartialEq + std::fmt::Debug>(what: &str, got: T, expected: T) -> Outcome {
    if got == expected {
        Ok(())
    } else {
        Err(format!("{}: got {:?}, expected {:?}", what, got, expected))
    }
}

fn jaro_winkler(case: &Case) -> Outcome {
    known_keys(case, &["a", "b", "score"])?;
    let (a, b) = (text(case, "a")?, text(case, "b")?);
    let expected = case["score"].as_f64().ok_or("`score` is not a number")?;
    for (x, y) in [(a, b), (b, a)] {
        let score = strsim::jaro_winkler(x, y);
        if (score - expected).abs() > 1e-9 {
            return Err(format!(
                "score of {:?} against {:?} is {}, expected {}",
                x, y, score, expected
            ));
        }
    }
    Ok(())
}

/// The span of a node named by "S-E" in the lexed source: from the token starting at S to the
/// token ending at E.
fn node_in(source: &TokenStream, range: &str) -> Result<TokenStream, String> {
    let (start, end) = range
        .split_once('-')
        .ok_or_else(|| format!("bad span `{}`", range))?;
    let mut trees = Vec::new();
    collect_trees(source.clone(), &mut trees);
    let position = |span: Span, at_end: bool| {
        let at = if at_end { span.end() } else { span.start() };
        format!("{}:{}", at.line, at.column + 1)
    };
    let first = trees
        .iter()
        .find(|tree| position(tree.span(), false) == start);
    let last = trees
        .iter()
        .rev()
        .find(|tree| position(tree.span(), true) == end);
    match (first, last) {
        (Some(first), Some(last)) => Ok([first.clone(), last.clone()].into_iter().collect()),
        _ => Err(format!("no tokens at `{}` in the source", range)),
    }
}

fn collect_trees(tokens: TokenStream, into: &mut Vec<TokenTree>) {
    for tree in tokens {
        if let TokenTree::Group(group) = &tree {
            collect_trees(group.stream(), into);
        }
        into.push(tree);
    }
}

fn texts(value: &Value) -> Result<Vec<String>, String> {
    let list = value.as_array().ok_or("not a list")?;
    list.iter()
        .map(|v| {
            v.as_str()
                .map(str::to_owned)
                .ok_or_else(|| "not a text".to_owned())
        })
        .collect()
}

/// An error as `errors.json` describes it.
fn build_error(spec: &Value, source: &TokenStream) -> Result<Error, String> {
    let spec = spec.as_object().ok_or("an error is an object")?;
    let mut error = construct(spec, source)?;
    if let Some(spans) = spec.get("spans") {
        for range in texts(spans)? {
            error = error.with_span(&node_in(source, &range)?);
        }
    }
    if let Some(locations) = spec.get("locations") {
        for location in texts(locations)?.into_iter().rev() {
            error = error.at(&location);
        }
    }
    Ok(error)
}

fn construct(spec: &Map<String, Value>, source: &TokenStream) -> Result<Error, String> {
    let constructors = [
        "custom",
        "duplicate_field",
        "duplicate_field_path",
        "unknown_field",
        "unknown_field_path",
        "unknown_field_path_with_alts",
        "unsupported_format",
        "unexpected_type",
        "unknown_value",
        "missing_field",
        "unsupported_shape",
        "too_few_items",
        "too_many_items",
        "multiple",
    ];
    let extras = ["spans", "locations", "alternatives"];
    for key in spec.keys() {
        if !key.starts_with('_')
            && !constructors.contains(&key.as_str())
            && !extras.contains(&key.as_str())
        {
            return Err(format!("unknown error key `{}`", key));
        }
    }
    let mut present = constructors.iter().filter(|key| spec.contains_key(**key));
    let (Some(key), None) = (present.next(), present.next()) else {
        return Err("an error needs exactly one constructor".into());
    };
    let value = &spec[*key];
    let word = || {
        value
            .as_str()
            .map(str::to_owned)
            .ok_or(format!("`{}` takes a text", key))
    };
    let path = || word().map(|text| support::parse::<syn::Path>(&text));
    let count = || {
        value
            .as_u64()
            .map(|n| n as usize)
            .ok_or(format!("`{}` takes a count", key))
    };
    Ok(match *key {
        "custom" => Error::custom(word()?),
        "duplicate_field" => Error::duplicate_field(&word()?),
        "duplicate_field_path" => Error::duplicate_field_path(&path()?),
        "unknown_field" => Error::unknown_field(&word()?),
        "unknown_field_path" => Error::unknown_field_path(&path()?),
        "unknown_field_path_with_alts" => {
            let alternatives = texts(spec.get("alternatives").ok_or("no `alternatives`")?)?;
            Error::unknown_field_path_with_alts(&path()?, &alternatives)
        }
        "unsupported_format" => Error::unsupported_format(&word()?),
        "unexpected_type" => Error::unexpected_type(&word()?),
        "unknown_value" => Error::unknown_value(&word()?),
        "missing_field" => Error::missing_field(&word()?),
        "unsupported_shape" => {
            let observed = value["observed"].as_str().ok_or("no `observed`")?;
            match value["expected"].as_str() {
                Some(expected) => Error::unsupported_shape_with_expected(observed, expected),
                None => Error::unsupported_shape(observed),
            }
        }
        "too_few_items" => Error::too_few_items(count()?),
        "too_many_items" => Error::too_many_items(count()?),
        "multiple" => {
            let list = value.as_array().ok_or("`multiple` takes a list")?;
            let children = list
                .iter()
                .map(|child| build_error(child, source))
                .collect::<Result<_, _>>()?;
            Error::multiple(children)
        }
        _ => unreachable!(),
    })
}

fn source_of(case: &Case) -> Result<TokenStream, String> {
    let source = case.get("source").and_then(Value::as_str).unwrap_or("");
    source
        .parse()
        .map_err(|e| format!("source does not lex: {}", e))
}

fn expected_diagnostics(value: &Value) -> Result<Vec<Diagnostic>, String> {
    let list = value.as_array().ok_or("`diagnostics` is not a list")?;
    list.iter()
        .map(|d| {
            let message = d["message"]
                .as_str()
                .ok_or("a diagnostic without message")?;
            Ok(Diagnostic {
                message: message.to_owned(),
                span: d["span"].as_str().map(str::to_owned),
            })
        })
        .collect()
}

fn errors(case: &Case) -> Outcome {
    known_keys(
        case,
        &[
            "source",
            "error",
            "display",
            "len",
            "iter",
            "flatten",
            "span",
            "diagnostics",
            "panic",
        ],
    )?;
    let source = source_of(case)?;
    let spec = case.get("error").ok_or("no `error`")?;
    if let Some(expected) = case.get("panic") {
        let outcome = std::panic::catch_unwind(|| build_error(spec, &source).map(|_| ()));
        return match outcome {
            Err(payload) => expect_eq(
                "panic",
                panic_payload(payload),
                format!("panicked: {}", expected.as_str().unwrap_or("")),
            ),
            Ok(_) => Err("expected a panic".into()),
        };
    }
    let error = build_error(spec, &source)?;
    if let Some(display) = case.get("display") {
        expect_eq("display", json!(error.to_string()), display.clone())?;
    }
    if let Some(len) = case.get("len") {
        expect_eq("len", json!(error.len()), len.clone())?;
    }
    if let Some(span) = case.get("span") {
        let got = error.explicit_span().and_then(|s| range_text(s, s));
        expect_eq("span", json!(got), span.clone())?;
    }
    if let Some(iter) = case.get("iter") {
        let got: Vec<String> = error.clone().into_iter().map(|e| e.to_string()).collect();
        expect_eq("iter", json!(got), iter.clone())?;
    }
    if let Some(flatten) = case.get("flatten") {
        expect_eq(
            "flatten",
            json!(error.clone().flatten().to_string()),
            flatten.clone(),
        )?;
    }
    if let Some(diagnostics) = case.get("diagnostics") {
        expect_eq(
            "diagnostics",
            support::written(error),
            expected_diagnostics(diagnostics)?,
        )?;
    }
    Ok(())
}

fn type_names(case: &Case) -> Outcome {
    known_keys(case, &["expr", "lit", "kind", "span", "only"])?;
    if !runs_here(case) {
        return Ok(());
    }
    let error = match (case.get("expr"), case.get("lit")) {
        (Some(_), None) => {
            Error::unexpected_expr_type(&parse_text::<syn::Expr>(text(case, "expr")?)?)
        }
        (None, Some(_)) => Error::unexpected_lit_type(&parse_text::<syn::Lit>(text(case, "lit")?)?),
        _ => return Err("needs exactly one of `expr` and `lit`".into()),
    };
    expect_eq(
        "display",
        error.to_string(),
        format!("Unexpected type `{}`", text(case, "kind")?),
    )?;
    if let Some(span) = case.get("span") {
        let got = error.explicit_span().and_then(|s| range_text(s, s));
        expect_eq("span", json!(got), span.clone())?;
    }
    Ok(())
}

/// Whether a case is for both sides or for this one: `"only": "cpp"` marks a case this side
/// cannot express.
fn runs_here(case: &Case) -> bool {
    case.get("only")
        .and_then(Value::as_str)
        .map_or(true, |only| only == "rust")
}

/// A path; one with parenthesized arguments (`Fn(A) -> B`) is read as the path of a trait
/// bound, the only place the syntax-tree library parses that form.
fn parse_path(text: &str) -> Result<syn::Path, String> {
    if let Ok(path) = syn::parse_str::<syn::Path>(text) {
        return Ok(path);
    }
    parse_text::<syn::TraitBound>(text).map(|bound| bound.path)
}

fn parse_text<T: syn::parse::Parse>(text: &str) -> Result<T, String> {
    syn::parse_str(text).map_err(|e| format!("`{}` does not parse: {}", text, e))
}

fn path_text(case: &Case) -> Outcome {
    known_keys(case, &["path", "text"])?;
    let path = parse_path(text(case, "path")?)?;
    expect_eq(
        "text",
        vornell::util::path_to_string(&path),
        text(case, "text")?.to_owned(),
    )
}

fn parse_meta_list(case: &Case) -> Outcome {
    known_keys(case, &["tokens", "items", "diagnostics"])?;
    let tokens: TokenStream = text(case, "tokens")?
        .parse()
        .map_err(|e| format!("tokens do not lex: {}", e))?;
    let parsed = NestedMeta::parse_meta_list(tokens);
    match (case.get("items"), case.get("diagnostics"), parsed) {
        (Some(items), None, Ok(parsed)) => {
            let expected = items.as_array().ok_or("`items` is not a list")?;
            expect_eq("item count", parsed.len(), expected.len())?;
            for (index, (item, spec)) in parsed.iter().zip(expected).enumerate() {
                check_item(item, spec).map_err(|problem| format!("item {}: {}", index, problem))?;
            }
            Ok(())
        }
        (None, Some(diagnostics), Err(error)) => expect_eq(
            "diagnostics",
            support::written(Error::from(error)),
            expected_diagnostics(diagnostics)?,
        ),
        (Some(_), None, Err(error)) => Err(format!(
            "expected items, got the error {:?}",
            error.to_string()
        )),
        (None, Some(_), Ok(parsed)) => {
            Err(format!("expected an error, got {} items", parsed.len()))
        }
        _ => Err("needs exactly one of `items` and `diagnostics`".into()),
    }
}

fn check_item(item: &NestedMeta, spec: &Value) -> Outcome {
    let spec = spec.as_object().ok_or("an item is an object")?;
    let compact_of = |tokens: &dyn ToTokens| compact(tokens.to_token_stream());
    let mut got = Map::new();
    match item {
        NestedMeta::Meta(meta) => {
            let (form, extra) = match meta {
                syn::Meta::Path(_) => ("word", None),
                syn::Meta::List(list) => ("list", Some(("tokens", compact(list.tokens.clone())))),
                syn::Meta::NameValue(pair) => {
                    ("name_value", Some(("value", compact_of(&pair.value))))
                }
            };
            got.insert("meta".into(), json!(form));
            got.insert("path".into(), json!(compact_of(meta.path())));
            if let Some((key, value)) = extra {
                got.insert(key.into(), json!(value));
            }
        }
        NestedMeta::Lit(lit) => {
            got.insert("lit".into(), json!(lit_kind(lit)));
            got.insert("text".into(), json!(compact_of(lit)));
        }
    }
    if spec.contains_key("span") {
        let span = Error::custom("")
            .with_span(item)
            .explicit_span()
            .and_then(|s| range_text(s, s));
        got.insert("span".into(), json!(span));
    }
    let expected: Map<String, Value> = spec
        .iter()
        .filter(|(k, _)| !k.starts_with('_'))
        .map(|(k, v)| (k.clone(), v.clone()))
        .collect();
    expect_eq("item", Value::Object(got), Value::Object(expected))
}

fn lit_kind(lit: &syn::Lit) -> &'static str {
    match lit {
        syn::Lit::Str(_) => "str",
        syn::Lit::ByteStr(_) => "byte_str",
        syn::Lit::CStr(_) => "c_str",
        syn::Lit::Byte(_) => "byte",
        syn::Lit::Char(_) => "char",
        syn::Lit::Int(_) => "int",
        syn::Lit::Float(_) => "float",
        syn::Lit::Bool(_) => "bool",
        _ => "verbatim",
    }
}

/// A converted value as `from_meta.json` writes it.
trait AsVectorValue {
    fn as_vector_value(&self) -> Value;
}

impl AsVectorValue for () {
    fn as_vector_value(&self) -> Value {
        Value::Null
    }
}

impl AsVectorValue for bool {
    fn as_vector_value(&self) -> Value {
        json!(self)
    }
}

impl AsVectorValue for String {
    fn as_vector_value(&self) -> Value {
        json!(self)
    }
}

impl AsVectorValue for syn::Path {
    fn as_vector_value(&self) -> Value {
        json!(compact(self.to_token_stream()))
    }
}

impl AsVectorValue for Vec<syn::WherePredicate> {
    fn as_vector_value(&self) -> Value {
        json!(self
            .iter()
            .map(|p| compact(p.to_token_stream()))
            .collect::<Vec<_>>())
    }
}

impl AsVectorValue for Flag {
    fn as_vector_value(&self) -> Value {
        json!({ "present": self.is_present(), "span": support::span_text(self.span()) })
    }
}

impl AsVectorValue for PathList {
    fn as_vector_value(&self) -> Value {
        json!(self.to_strings())
    }
}

impl AsVectorValue for SpannedValue<bool> {
    fn as_vector_value(&self) -> Value {
        json!({ "value": **self, "span": support::span_text(self.span()) })
    }
}

macro_rules! number_as_vector_value {
    ($($ty:ty),*) => {
        $(
            impl AsVectorValue for $ty {
                fn as_vector_value(&self) -> Value {
                    json!(self)
                }
            }
        )*
    };
}

number_as_vector_value!(u8, i8, f32, f64);

impl<T: AsVectorValue> AsVectorValue for Option<T> {
    fn as_vector_value(&self) -> Value {
        self.as_ref().map_or(Value::Null, T::as_vector_value)
    }
}

fn read<T: FromMeta + AsVectorValue>(item: &syn::Meta) -> Result<Value, Error> {
    T::from_meta(item).map(|value| value.as_vector_value())
}

macro_rules! with_vector_type {
    ($name:expr, $read:ident, $item:expr) => {
        match $name {
            "unit" => $read::<()>($item),
            "bool" => $read::<bool>($item),
            "string" => $read::<String>($item),
            "path" => $read::<syn::Path>($item),
            "where_predicates" => $read::<Vec<syn::WherePredicate>>($item),
            "flag" => $read::<Flag>($item),
            "path_list" => $read::<PathList>($item),
            "spanned<bool>" => $read::<SpannedValue<bool>>($item),
            "u8" => $read::<u8>($item),
            "i8" => $read::<i8>($item),
            "f32" => $read::<f32>($item),
            "f64" => $read::<f64>($item),
            other => return Err(format!("unknown type `{}`", other)),
        }
    };
}

fn read_optional<T: FromMeta + AsVectorValue>(item: &syn::Meta) -> Result<Value, Error> {
    read::<Option<T>>(item)
}

fn from_meta(case: &Case) -> Outcome {
    known_keys(
        case,
        &["type", "meta", "value", "diagnostics", "invisible_group", "only"],
    )?;
    if !runs_here(case) {
        return Ok(());
    }
    let meta_text = text(case, "meta")?;
    let item = if case
        .get("invisible_group")
        .and_then(Value::as_bool)
        .unwrap_or(false)
    {
        support::meta_with_invisible_value(meta_text)
    } else {
        parse_text::<syn::Meta>(meta_text)?
    };
    let type_name = text(case, "type")?;
    let result = match type_name
        .strip_prefix("option<")
        .and_then(|t| t.strip_suffix('>'))
    {
        Some(inner) => with_vector_type!(inner, read_optional, &item),
        None => with_vector_type!(type_name, read, &item),
    };
    match (case.get("value"), case.get("diagnostics"), result) {
        (Some(expected), None, Ok(got)) => expect_eq("value", got, expected.clone()),
        (None, Some(diagnostics), Err(error)) => expect_eq(
            "diagnostics",
            support::written(error),
            expected_diagnostics(diagnostics)?,
        ),
        (Some(_), None, Err(error)) => Err(format!(
            "expected a value, got the error {:?}",
            error.to_string()
        )),
        (None, Some(_), Ok(got)) => Err(format!("expected an error, got {}", got)),
        _ => Err("needs exactly one of `value` and `diagnostics`".into()),
    }
}

fn accumulator(case: &Case) -> Outcome {
    known_keys(
        case,
        &[
            "source",
            "ops",
            "finish",
            "ok",
            "diagnostics",
            "display",
            "release_live",
            "panic",
        ],
    )?;
    let source = source_of(case)?;
    let ops = case
        .get("ops")
        .and_then(Value::as_array)
        .ok_or("no `ops`")?;
    let mut errors = Error::accumulator();
    if let Err(problem) = replay(&mut errors, ops, &source) {
        // Finish it, so the report is not lost in the release panic.
        drop(errors.into_inner());
        return Err(problem);
    }
    if case.get("finish").and_then(Value::as_bool) == Some(true) {
        return check_finish(case, errors.finish());
    }
    if case.get("release_live").and_then(Value::as_bool) == Some(true) {
        let expected = text(case, "panic")?.to_owned();
        let outcome = std::panic::catch_unwind(std::panic::AssertUnwindSafe(move || drop(errors)));
        return match outcome {
            Err(payload) => expect_eq(
                "panic",
                panic_payload(payload),
                format!("panicked: {}", expected),
            ),
            Ok(()) => Err("expected the release to panic".into()),
        };
    }
    drop(errors.into_inner());
    Err("needs an ending: `finish` or `release_live`".into())
}

fn replay(
    errors: &mut vornell::error::Accumulator,
    ops: &[Value],
    source: &TokenStream,
) -> Outcome {
    for op in ops {
        let op = op.as_object().ok_or("an op is an object")?;
        if let Some(value) = op.get("push") {
            errors.push(build_error(value, source)?);
        } else if let Some(value) = op.get("handle_ok") {
            let got = errors.handle(Ok(value.clone()));
            expect_eq("handle_ok", got, Some(value.clone()))?;
        } else if let Some(value) = op.get("handle_err") {
            let got = errors.handle::<Value>(Err(build_error(value, source)?));
            expect_eq("handle_err", got, None)?;
        } else {
            return Err(format!("unknown op {:?}", op));
        }
    }
    Ok(())
}

fn check_finish(case: &Case, result: vornell::Result<()>) -> Outcome {
    if let Some(display) = case.get("display") {
        let got = result.as_ref().err().map(|e| e.to_string());
        expect_eq("display", json!(got), display.clone())?;
    }
    match (case.get("ok"), case.get("diagnostics"), result) {
        (Some(_), None, Ok(())) => Ok(()),
        (None, Some(diagnostics), Err(error)) => expect_eq(
            "diagnostics",
            support::written(error),
            expected_diagnostics(diagnostics)?,
        ),
        (_, _, result) => Err(format!(
            "unexpected result {:?}",
            result.map_err(|e| e.to_string())
        )),
    }
}
