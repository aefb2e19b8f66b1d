//! Standard names out of scope or taken by the user: the generated code names what it means by
//! absolute paths, so it neither fails nor picks up the user's items.

use vornell::{FromAttributes, FromDeriveInput, FromField, FromMeta, FromTypeParam, FromVariant};
use vornell_e2e::{input, parse};

/// Every derive, with the options whose code names standard items, where no prelude reaches.
#[no_implicit_prelude]
mod without_prelude {
    #![allow(dead_code)]

    use ::std::string::String;
    use ::std::vec::Vec;

    #[derive(Debug, ::vornell::FromMeta)]
    #[vornell(and_then = Self::check)]
    pub struct Meta {
        pub name: String,
        #[vornell(default)]
        pub level: u8,
        #[vornell(default = Self::seven)]
        pub made: u8,
        #[vornell(multiple)]
        pub tags: Vec<String>,
        #[vornell(map = Self::widen)]
        pub wide: u64,
        #[vornell(skip)]
        pub skipped: ::core::option::Option<u8>,
        pub maybe: ::core::option::Option<u8>,
        #[vornell(flatten)]
        pub rest: Rest,
    }

    impl Meta {
        fn seven() -> u8 {
            7
        }

        fn widen(value: u64) -> u64 {
            value * 10
        }

        fn check(self) -> ::vornell::Result<Self> {
            ::core::result::Result::Ok(self)
        }
    }

    #[derive(Debug, ::core::default::Default, ::vornell::FromMeta)]
    #[vornell(default)]
    pub struct Rest {
        pub extra: u8,
    }

    #[derive(Debug, PartialEq, ::vornell::FromMeta)]
    pub enum Mode {
        #[vornell(word)]
        Fast,
        Slow(u8),
        Custom { speed: u8 },
        Unit,
    }

    #[derive(Debug, ::vornell::FromMeta)]
    pub struct Wrapper(pub u8);

    #[derive(Debug, ::vornell::FromDeriveInput)]
    #[vornell(attributes(opts), forward_attrs(doc), supports(struct_named, enum_unit))]
    pub struct Derive {
        pub ident: ::vornell::export::syn::Ident,
        pub vis: ::vornell::export::syn::Visibility,
        pub generics: ::vornell::export::syn::Generics,
        pub attrs: Vec<::vornell::export::syn::Attribute>,
        pub data: ::vornell::ast::Data<::vornell::export::syn::Variant, ::vornell::export::syn::Field>,
        pub mode: Mode,
    }

    #[derive(Debug, ::vornell::FromField)]
    #[vornell(attributes(opts), forward_attrs)]
    pub struct Field {
        pub ident: ::core::option::Option<::vornell::export::syn::Ident>,
        pub ty: ::vornell::export::syn::Type,
        pub attrs: Vec<::vornell::export::syn::Attribute>,
        #[vornell(default)]
        pub level: u8,
    }

    #[derive(Debug, ::vornell::FromTypeParam)]
    #[vornell(attributes(opts), from_ident)]
    pub struct TypeParam {
        pub ident: ::vornell::export::syn::Ident,
        pub bounds: Vec<::vornell::export::syn::TypeParamBound>,
        pub level: u8,
    }

    impl ::core::convert::From<::vornell::export::syn::Ident> for TypeParam {
        fn from(ident: ::vornell::export::syn::Ident) -> Self {
            TypeParam { ident, bounds: Vec::new(), level: 9 }
        }
    }

    #[derive(Debug, ::vornell::FromVariant)]
    #[vornell(attributes(opts), supports(unit))]
    pub struct Variant {
        pub ident: ::vornell::export::syn::Ident,
        pub discriminant: ::core::option::Option<::vornell::export::syn::Expr>,
        #[vornell(default)]
        pub level: u8,
    }

    #[derive(Debug, ::vornell::FromAttributes)]
    #[vornell(attributes(opts))]
    pub struct Attributes {
        #[vornell(default)]
        pub level: u8,
    }
}

#[test]
fn derives_compile_and_read_without_the_prelude() {
    use without_prelude::*;
    let meta = parse::<syn::Meta>("opts(name = \"n\", tags = \"a\", tags = \"b\", wide = 3, maybe = 4, extra = 5)");
    let options = Meta::from_meta(&meta).unwrap();
    assert_eq!((options.name.as_str(), options.level, options.made), ("n", 0, 7));
    assert_eq!(options.tags, ["a", "b"]);
    assert_eq!((options.wide, options.skipped, options.maybe, options.rest.extra), (30, None, Some(4), 5));

    assert_eq!(Mode::from_word().unwrap(), Mode::Fast);
    let mode = |text: &str| Mode::from_meta(&parse::<syn::Meta>(text)).unwrap();
    assert_eq!(mode("mode(slow = 2)"), Mode::Slow(2));
    assert_eq!(mode("mode(custom(speed = 3))"), Mode::Custom { speed: 3 });
    assert_eq!(mode("mode = \"unit\""), Mode::Unit);
    assert_eq!(Wrapper::from_meta(&parse::<syn::Meta>("w = 6")).unwrap().0, 6);

    let derive = Derive::from_derive_input(&input("/// d\n#[opts(mode(slow = 1))] pub struct S<T> { x: T }")).unwrap();
    assert_eq!((derive.ident.to_string(), derive.attrs.len(), derive.mode), ("S".into(), 1, Mode::Slow(1)));
    assert!(derive.data.is_struct());

    let syn::Data::Struct(data) = input("struct S { #[opts(level = 2)] #[doc = \"x\"] x: u8 }").data else {
        unreachable!("a struct")
    };
    let field = Field::from_field(data.fields.iter().next().unwrap()).unwrap();
    assert_eq!((field.level, field.attrs.len()), (2, 1));

    let param = TypeParam::from_type_param(&parse::<syn::TypeParam>("T: Copy + Clone")).unwrap();
    assert_eq!((param.bounds.len(), param.level), (2, 9));

    let variant = Variant::from_variant(&parse::<syn::Variant>("#[opts(level = 3)] V = 1")).unwrap();
    assert_eq!((variant.level, variant.discriminant.is_some()), (3, true));

    let attributes = Attributes::from_attributes(&input("#[opts(level = 4)] struct S;").attrs).unwrap();
    assert_eq!(attributes.level, 4);
}

/// The user's own `Vec`, `Option`, `String` and `Default` stand in scope.
mod user_types {
    #![allow(dead_code)]

    pub struct Vec;
    pub struct Option;
    pub struct Default;
    pub struct Box;
    #[allow(non_camel_case_types)]
    pub struct bool;
    #[allow(non_camel_case_types)]
    pub struct str;

    #[derive(Debug, vornell::FromMeta)]
    pub struct Meta {
        #[vornell(multiple)]
        pub tags: std::vec::Vec<u8>,
        #[vornell(default)]
        pub level: u8,
        #[vornell(flatten)]
        pub rest: super::without_prelude::Rest,
    }

    #[derive(Debug, vornell::FromDeriveInput)]
    #[vornell(attributes(opts), forward_attrs, supports(struct_unit))]
    pub struct Derive {
        pub attrs: std::vec::Vec<syn::Attribute>,
        pub maybe: std::option::Option<u8>,
    }

    #[derive(Debug, PartialEq, vornell::FromMeta)]
    pub enum Mode {
        Fast,
    }
}

#[test]
fn the_users_types_do_not_stand_in_for_the_standard_ones() {
    let meta = parse::<syn::Meta>("opts(tags = 1, tags = 2, extra = 3)");
    let options = user_types::Meta::from_meta(&meta).unwrap();
    assert_eq!((options.tags.as_slice(), options.level, options.rest.extra), (&[1, 2][..], 0, 3));
    let derive = user_types::Derive::from_derive_input(&input("#[opts(maybe = 1)] #[doc = \"d\"] struct S;")).unwrap();
    assert_eq!((derive.attrs.len(), derive.maybe), (1, Some(1)));
    assert_eq!(user_types::Mode::from_string("fast").unwrap(), user_types::Mode::Fast);
}

/// Variants named `None`, `Some`, `Ok` and `Err` brought into scope by a glob.
mod glob_variants {
    #![allow(dead_code)]

    #[derive(Debug, PartialEq, vornell::FromMeta)]
    pub enum Level {
        None,
        Some,
        Ok,
        Err,
    }

    use Level::*;

    #[derive(Debug, vornell::FromMeta)]
    pub struct Meta {
        pub level: Level,
        #[vornell(default)]
        pub maybe: Option<u8>,
        #[vornell(multiple)]
        pub many: Vec<Level>,
        #[vornell(default = "Self::fallback")]
        pub fallback: u8,
    }

    impl Meta {
        fn fallback() -> u8 {
            match Some {
                Some => 1,
                _ => 0,
            }
        }
    }

    #[derive(Debug, vornell::FromDeriveInput)]
    #[vornell(attributes(opts), forward_attrs)]
    pub struct Derive {
        pub attrs: Vec<syn::Attribute>,
        pub level: Level,
    }
}

#[test]
fn glob_imported_variants_do_not_stand_in_for_the_standard_ones() {
    use glob_variants::{Derive, Level, Meta};
    let options = Meta::from_meta(&parse::<syn::Meta>("opts(level = \"some\", many = \"err\", many = \"none\")")).unwrap();
    assert_eq!((options.level, options.maybe, options.fallback), (Level::Some, None, 1));
    assert_eq!(options.many, [Level::Err, Level::None]);
    let derive = Derive::from_derive_input(&input("#[opts(level = \"ok\")] struct S;")).unwrap();
    assert_eq!((derive.level, derive.attrs.len()), (Level::Ok, 0));
}
