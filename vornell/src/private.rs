//! Not part of the API, and not for direct use: the steps that derived code takes for every
//! field and every attribute, written once here so that the compiler checks them once for this
//! crate rather than in every derive of every user's crate. They may change in any release.

use std::fmt;

use syn::Meta;

use crate::ast::NestedMeta;
use crate::error::Accumulator;
use crate::util::ShapeSet;
use crate::{Error, FromMeta, Result};

/// A field's slot: whether the field was given, and its value when it was read without error.
pub type Slot<T> = (bool, Option<T>);

/// Reads a field given by `item` into its slot; a second occurrence is "Duplicate field".
pub fn field<T>(
    slot: &mut Slot<T>,
    item: &Meta,
    name: &str,
    errors: &mut Accumulator,
    parse: impl FnOnce(&Meta) -> Result<T>,
) {
    if slot.0 {
        errors.push(Error::duplicate_field(name).with_span(item));
        return;
    }
    *slot = (true, errors.handle(located(parse(item), item, name)));
}

/// One more value of a field that collects every occurrence, located at `name[index]`.
pub fn element<T>(
    item: &Meta,
    name: &str,
    index: usize,
    errors: &mut Accumulator,
    parse: impl FnOnce(&Meta) -> Result<T>,
) -> Option<T> {
    let result = parse(item).map_err(|e| e.with_span(item).at(&format!("{}[{}]", name, index)));
    errors.handle(result)
}

fn located<T>(result: Result<T>, item: &Meta, name: &str) -> Result<T> {
    result.map_err(|e| e.with_span(item).at(name))
}

/// A field that was not given takes its type's value for that case, else it is "Missing field".
pub fn missing<T: FromMeta>(slot: &mut Slot<T>, name: &str, errors: &mut Accumulator) {
    if slot.0 {
        return;
    }
    match T::from_none() {
        Some(value) => slot.1 = Some(value),
        None => errors.push(Error::missing_field(name)),
    }
}

/// The value of a field whose absence was already reported.
pub fn take<T>(slot: Slot<T>) -> T {
    slot.1
        .expect("Uninitialized fields without defaults were already checked")
}

/// The value read, or the type's default.
pub fn or_default<T: Default>(value: Option<T>) -> T {
    value.unwrap_or_default()
}

/// The nested items of an attribute that is a list; an attribute in another form, or a list
/// whose contents are not items, is an error, and an empty list gives nothing to read.
pub fn attribute_items(attr: &syn::Attribute, errors: &mut Accumulator) -> Option<Vec<NestedMeta>> {
    let list = match crate::util::attribute::meta_list_of(attr) {
        Ok(list) => list,
        Err(error) => {
            errors.push(error);
            return None;
        }
    };
    match NestedMeta::parse_meta_list_of(list) {
        Ok(items) if items.is_empty() => None,
        Ok(items) => Some(items),
        Err(error) => {
            errors.push(Error::from(error));
            None
        }
    }
}

/// A meta item with its name, to be matched against the fields' names; a literal is
/// "Unexpected meta-item format `literal`".
pub fn meta_item<'a>(item: &'a NestedMeta, errors: &mut Accumulator) -> Option<(&'a Meta, Name)> {
    match item {
        NestedMeta::Meta(meta) => Some((meta, Name::of(meta.path()))),
        NestedMeta::Lit(lit) => {
            errors.push(Error::unsupported_format("literal").with_span(lit));
            None
        }
    }
}

/// An item's name as `path_to_string` writes it. A short one-segment name, which most are, is
/// written into the value itself rather than into a new string for every item.
pub struct Name(NameText);

enum NameText {
    Inline(Inline),
    Heap(String),
}

// Room for any name of a real option, in a value of 48 bytes; a longer one takes a string.
const INLINE: usize = 46;

struct Inline {
    len: u8,
    bytes: [u8; INLINE],
}

impl fmt::Write for Inline {
    fn write_str(&mut self, text: &str) -> fmt::Result {
        let start = self.len as usize;
        let end = start + text.len();
        if end > INLINE {
            return Err(fmt::Error);
        }
        self.bytes[start..end].copy_from_slice(text.as_bytes());
        self.len = end as u8;
        Ok(())
    }
}

impl Name {
    fn of(path: &syn::Path) -> Self {
        if path.leading_colon.is_none() && path.segments.len() == 1 {
            let mut inline = Inline {
                len: 0,
                bytes: [0; INLINE],
            };
            if fmt::Write::write_fmt(&mut inline, format_args!("{}", path.segments[0].ident))
                .is_ok()
            {
                return Name(NameText::Inline(inline));
            }
        }
        Name(NameText::Heap(crate::util::path_to_string(path)))
    }

    /// The name's text.
    pub fn as_str(&self) -> &str {
        match &self.0 {
            NameText::Inline(inline) => {
                let text = std::str::from_utf8(&inline.bytes[..inline.len as usize])
                    .expect("an identifier's text is whole");
                text.strip_prefix("r#").unwrap_or(text)
            }
            NameText::Heap(text) => text,
        }
    }
}

/// A name that no field has: "Unknown field", with the closest of `alternates` suggested.
pub fn unknown_field(name: &str, alternates: &[&str], item: &Meta, errors: &mut Accumulator) {
    errors.push(Error::unknown_field_with_alts(name, alternates).with_span(item));
}

/// A derive input's body checked against the shapes its struct and its enum variants may have.
pub fn validate_body(body: &syn::Data, structs: ShapeSet, enums: ShapeSet) -> Result<()> {
    match body {
        syn::Data::Enum(data) => {
            if enums.is_empty() {
                let expected = format!("struct with {}", structs);
                return Err(Error::unsupported_shape_with_expected("enum", &expected));
            }
            let mut errors = Error::accumulator();
            for variant in &data.variants {
                errors.handle(enums.check(variant));
            }
            errors.finish()
        }
        syn::Data::Struct(data) => {
            if structs.is_empty() {
                let expected = format!("enum with {}", enums);
                return Err(Error::unsupported_shape_with_expected("struct", &expected));
            }
            structs.check(data)
        }
        syn::Data::Union(_) => Err(Error::unsupported_shape("union")),
    }
}
