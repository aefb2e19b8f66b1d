//! Declarations that a `macro_rules!` macro writes: field types, `with` functions and defaults
//! passed as every kind of fragment, for each derive. The derive's locals are its own, so they
//! resolve whatever hygiene the macro's tokens carry.

use vornell::{FromAttributes, FromDeriveInput, FromField, FromMeta, FromTypeParam, FromVariant};
use vornell_e2e::{input, parse};

fn double(item: &syn::Meta) -> vornell::Result<u8> {
    u8::from_meta(item).map(|n| n * 2)
}

pub fn count(attrs: Vec<syn::Attribute>) -> vornell::Result<usize> {
    Ok(attrs.len())
}

mod convert {
    pub use super::count;

    pub fn seven() -> u8 {
        7
    }
}

/// One macro with every fragment kind: a type as `ident`, as `ty` and as token trees; `with`
/// functions as `ident`, `path` and `expr`; a default as `path`; an `attrs` conversion as
/// `ident` and as `path`.
macro_rules! declare_options {
    (
        $ident_ty:ident, $ty:ty, $w_ident:ident, $w_path:path, $w_expr:expr, $default:path,
        $attrs_ident:ident, $attrs_path:path, $($tts:tt)*
    ) => {
        #[derive(Debug, FromMeta)]
        pub struct Meta {
            pub by_ident: $ident_ty,
            pub by_ty: $ty,
            pub by_tokens: $($tts)*,
            #[vornell(with = $w_ident)]
            pub with_ident: u8,
            #[vornell(with = $w_path)]
            pub with_path: u8,
            #[vornell(with = $w_expr)]
            pub with_expr: u8,
            #[vornell(default = $default)]
            pub defaulted: u8,
            #[vornell(multiple)]
            pub many: Vec<$ident_ty>,
        }

        #[derive(Debug, FromDeriveInput)]
        #[vornell(attributes(opts), forward_attrs(doc))]
        pub struct Derive {
            pub ident: syn::Ident,
            #[vornell(with = $attrs_path)]
            pub attrs: usize,
            pub flag: $($tts)*,
            #[vornell(with = $w_ident, default)]
            pub level: u8,
        }

        #[derive(Debug, FromAttributes)]
        #[vornell(attributes(opts), forward_attrs)]
        pub struct Attributes {
            #[vornell(with = $attrs_ident)]
            pub attrs: usize,
            pub flag: $ident_ty,
            #[vornell(with = $w_path, default = $default)]
            pub level: u8,
        }

        #[derive(Debug, FromField)]
        #[vornell(attributes(opts))]
        pub struct Field {
            pub ident: Option<syn::Ident>,
            pub flag: $($tts)*,
        }

        #[derive(Debug, FromTypeParam)]
        #[allow(dead_code)]
        #[vornell(attributes(opts))]
        pub struct TypeParam {
            pub ident: syn::Ident,
            #[vornell(with = $w_expr)]
            pub level: u8,
        }

        #[derive(Debug, FromVariant)]
        #[vornell(attributes(opts), forward_attrs(doc))]
        pub struct Variant {
            pub ident: syn::Ident,
            #[vornell(with = $attrs_ident)]
            pub attrs: usize,
            pub flag: $ty,
        }
    };
}

declare_options!(bool, String, double, self::double, double, convert::seven, count, convert::count, bool);

#[test]
fn from_meta_reads_every_fragment_kind() {
    let meta = parse::<syn::Meta>(
        "opts(by_ident, by_ty = \"s\", by_tokens = false, with_ident = 1, with_path = 2, \
         with_expr = 3, many = true, many = false)",
    );
    let options = Meta::from_meta(&meta).unwrap();
    assert!(options.by_ident);
    assert_eq!(options.by_ty, "s");
    assert!(!options.by_tokens);
    assert_eq!((options.with_ident, options.with_path, options.with_expr), (2, 4, 6));
    assert_eq!(options.defaulted, 7);
    assert_eq!(options.many, [true, false]);
}

#[test]
fn the_outer_derives_read_every_fragment_kind() {
    let di = input("/// a\n/// b\n#[opts(flag, level = 4)] struct S;");
    let derive = Derive::from_derive_input(&di).unwrap();
    assert_eq!(derive.ident, "S");
    assert_eq!((derive.attrs, derive.flag, derive.level), (2, true, 8));

    let attributes = Attributes::from_attributes(&di.attrs).unwrap();
    assert_eq!((attributes.attrs, attributes.flag, attributes.level), (2, true, 8));
    let attributes = Attributes::from_attributes(&input("#[opts(flag = false)] struct S;").attrs).unwrap();
    assert_eq!((attributes.attrs, attributes.flag, attributes.level), (0, false, 7));

    let syn::Data::Struct(data) = input("struct S { #[opts(flag)] x: u8 }").data else {
        unreachable!("a struct")
    };
    let field = Field::from_field(data.fields.iter().next().unwrap()).unwrap();
    assert_eq!(field.ident.unwrap(), "x");
    assert!(field.flag);

    let param = parse::<syn::TypeParam>("#[opts(level = 5)] T");
    assert_eq!(TypeParam::from_type_param(&param).unwrap().level, 10);

    let variant = parse::<syn::Variant>("#[doc = \"x\"] #[opts(flag = \"f\")] V");
    let variant = Variant::from_variant(&variant).unwrap();
    assert_eq!(variant.ident, "V");
    assert_eq!((variant.attrs, variant.flag.as_str()), (1, "f"));
}
