//! What `#[describe(...)]` may say on a type that derives `Describe`.

use std::collections::HashSet;

use vornell::ast::{Data, NestedMeta};
use vornell::util::{parse_attribute_to_meta_list, path_to_string, Flag, Shape, ShapeSet};
use vornell::{Error, FromDeriveInput, FromMeta};

/// The options of one `#[derive(Describe)]`, with the parts of the declaration it describes.
#[derive(Debug)]
pub struct DescribeOptions {
    /// The type's name.
    pub ident: syn::Ident,
    /// The type's generics, for the impl header.
    pub generics: syn::Generics,
    /// The type's fields; only structs are described.
    pub data: Data<(), syn::Field>,
    /// The doc comments of the type.
    pub attrs: Vec<syn::Attribute>,
    /// `title = "..."`: the name shown; the type's own name when absent.
    pub title: Option<String>,
    /// `version = N`.
    pub version: u32,
    /// `tag = "..."`, as often as wanted.
    pub tags: Vec<String>,
    /// `hidden`: show the title alone.
    pub hidden: Flag,
}

const NAMES: [&str; 4] = ["title", "version", "tag", "hidden"];

// Written by hand with the runtime's own pieces until the derive can be used here.
impl FromDeriveInput for DescribeOptions {
    fn from_derive_input(input: &syn::DeriveInput) -> vornell::Result<Self> {
        let mut errors = Error::accumulator();
        let mut title = None;
        let mut version = None;
        let mut tags = Vec::new();
        let mut hidden = None;
        let mut attrs = Vec::new();
        let mut seen = HashSet::new();
        for attr in &input.attrs {
            if attr.path().is_ident("doc") {
                attrs.push(attr.clone());
            }
            if !attr.path().is_ident("describe") {
                continue;
            }
            let Some(list) = errors.handle(parse_attribute_to_meta_list(attr)) else {
                continue;
            };
            let Some(items) =
                errors.handle(NestedMeta::parse_meta_list(list.tokens).map_err(Error::from))
            else {
                continue;
            };
            for item in &items {
                let meta = match item {
                    NestedMeta::Meta(meta) => meta,
                    NestedMeta::Lit(lit) => {
                        errors.push(Error::unsupported_format("literal").with_span(lit));
                        continue;
                    }
                };
                let name = path_to_string(meta.path());
                if name != "tag" && NAMES.contains(&name.as_str()) && !seen.insert(name.clone()) {
                    errors.push(Error::duplicate_field(&name).with_span(meta));
                    continue;
                }
                let read = |e: Error| e.with_span(meta).at(&name);
                match name.as_str() {
                    "title" => title = errors.handle(String::from_meta(meta).map_err(read)),
                    "version" => version = errors.handle(u32::from_meta(meta).map_err(read)),
                    "tag" => tags.extend(errors.handle(String::from_meta(meta).map_err(read))),
                    "hidden" => hidden = errors.handle(Flag::from_meta(meta).map_err(read)),
                    other => {
                        errors.push(Error::unknown_field_with_alts(other, &NAMES).with_span(meta))
                    }
                }
            }
        }
        // Every struct is described; an enum or union is refused.
        let structs = ShapeSet::new(vec![
            Shape::Named,
            Shape::Tuple,
            Shape::Newtype,
            Shape::Unit,
        ]);
        if !matches!(input.data, syn::Data::Struct(_)) {
            errors.push(Error::unsupported_shape_with_expected(
                "enum",
                &format!("struct with {}", structs),
            ));
        }
        errors.finish()?;
        Ok(DescribeOptions {
            ident: input.ident.clone(),
            generics: input.generics.clone(),
            data: Data::try_from(&input.data)?,
            attrs,
            title,
            version: version.unwrap_or_default(),
            tags,
            hidden: hidden.unwrap_or_default(),
        })
    }
}
