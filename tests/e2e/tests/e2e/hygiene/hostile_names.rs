//! Fields named like the generated code's own locals, and like the slots it keeps per field:
//! each is read into its own field and nothing else.

use vornell::{FromAttributes, FromDeriveInput, FromField, FromMeta};
use vornell_e2e::{failure, input, parse};

#[derive(Debug, Default, FromMeta)]
#[vornell(default)]
pub struct Locals {
    pub __errors: u8,
    pub __inner: u8,
    pub __items: u8,
    pub __item: u8,
    pub __name: u8,
    pub __other: u8,
    pub __len: u8,
    pub __val: u8,
    pub __type_fallback: u8,
    pub __default: u8,
    pub __data: u8,
    pub __err: u8,
    pub e: u8,
    pub lit: u8,
    pub __slot_e: u8,
    #[vornell(multiple)]
    pub __value: Vec<u8>,
}

/// Without defaults, the missing-field checks and the multiple and flatten slots meet the names.
#[derive(Debug, FromMeta)]
pub struct Required {
    pub __errors: u8,
    pub __slot_e: u8,
    #[vornell(multiple)]
    pub __len: Vec<u8>,
    #[vornell(flatten)]
    pub __flatten: Locals,
}

#[derive(Debug, PartialEq, FromMeta)]
pub enum Choice {
    Unit,
    Pair { __errors: u8, __items: u8, __nested: u8 },
    Wrapped(u8),
}

#[test]
fn every_hostile_name_reads_into_its_own_field() {
    let meta = parse::<syn::Meta>(
        "opts(__errors = 1, __inner = 2, __items = 3, __item = 4, __name = 5, __other = 6, __len = 7, \
         __val = 8, __type_fallback = 9, __default = 10, __data = 11, __err = 12, e = 13, lit = 14, \
         __slot_e = 15, __value = 16, __value = 17)",
    );
    let l = Locals::from_meta(&meta).unwrap();
    let read = [
        l.__errors, l.__inner, l.__items, l.__item, l.__name, l.__other, l.__len, l.__val,
        l.__type_fallback, l.__default, l.__data, l.__err, l.e, l.lit, l.__slot_e,
    ];
    assert_eq!(read, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]);
    assert_eq!(l.__value, [16, 17]);
}

#[test]
fn slots_checks_and_flatten_keep_to_their_fields() {
    let meta = parse::<syn::Meta>("opts(__errors = 1, __slot_e = 2, __len = 3, __len = 4, __inner = 5)");
    let r = Required::from_meta(&meta).unwrap();
    assert_eq!((r.__errors, r.__slot_e, r.__len.as_slice()), (1, 2, &[3, 4][..]));
    assert_eq!(r.__flatten.__inner, 5);
    assert_eq!(r.__flatten.__errors, 0, "the flattened struct's own field stays unread");

    let missing = failure(Required::from_meta(&parse::<syn::Meta>("opts(__len = 1)")));
    let messages: Vec<_> = missing.iter().map(|d| d.message.as_str()).collect();
    assert_eq!(messages, ["Missing field `__errors`", "Missing field `__slot_e`"]);
}

#[test]
fn enum_variants_with_hostile_field_names() {
    let meta = parse::<syn::Meta>("opts(pair(__errors = 1, __items = 2, __nested = 3))");
    let syn::Meta::List(list) = &meta else { unreachable!("a list") };
    let items = vornell::ast::NestedMeta::parse_meta_list(list.tokens.clone()).unwrap();
    assert_eq!(
        Choice::from_list(&items).unwrap(),
        Choice::Pair { __errors: 1, __items: 2, __nested: 3 }
    );
}

/// The outer derives' locals and parameters: `__di`, `__attr`, `__fwd_attrs`, `__field`, ...
#[derive(Debug, FromDeriveInput)]
#[vornell(attributes(opts), forward_attrs(doc), supports(struct_any))]
pub struct Outer {
    pub ident: syn::Ident,
    pub attrs: Vec<syn::Attribute>,
    #[vornell(default)]
    pub __di: u8,
    #[vornell(default)]
    pub __attr: u8,
    #[vornell(default)]
    pub __fwd_attrs: u8,
    #[vornell(default)]
    pub __validate_body: u8,
    #[vornell(default)]
    pub __slot_attrs: u8,
}

#[derive(Debug, FromField)]
#[vornell(attributes(opts))]
pub struct OuterField {
    #[vornell(default)]
    pub __field: u8,
    #[vornell(default)]
    pub __errors: u8,
}

#[derive(Debug, FromAttributes)]
#[vornell(attributes(opts))]
pub struct OuterAttributes {
    pub __di: u8,
    pub __errors: u8,
}

#[test]
fn the_outer_derives_keep_their_locals_apart_from_fields() {
    let di = input(
        "/// doc\n#[opts(__di = 1, __attr = 2, __fwd_attrs = 3, __validate_body = 4, __slot_attrs = 5)] struct S;",
    );
    let outer = Outer::from_derive_input(&di).unwrap();
    assert_eq!(outer.ident, "S");
    assert_eq!(outer.attrs.len(), 1);
    let read = [outer.__di, outer.__attr, outer.__fwd_attrs, outer.__validate_body, outer.__slot_attrs];
    assert_eq!(read, [1, 2, 3, 4, 5]);

    let syn::Data::Struct(data) = input("struct S { #[opts(__field = 6, __errors = 7)] x: u8 }").data else {
        unreachable!("a struct")
    };
    let field = OuterField::from_field(data.fields.iter().next().unwrap()).unwrap();
    assert_eq!((field.__field, field.__errors), (6, 7));

    let attributes = OuterAttributes::from_attributes(&input("#[opts(__di = 8, __errors = 9)] struct S;").attrs).unwrap();
    assert_eq!((attributes.__di, attributes.__errors), (8, 9));
}
