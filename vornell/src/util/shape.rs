//! The body shapes that `supports(...)` accepts, checked when the generated code runs.

use std::fmt;

use crate::{Error, Result};

/// The shape of a field list.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub enum Shape {
    /// Named fields: `{ a: A }`.
    Named,
    /// Unnamed fields, any number of them: `(A, B)`.
    Tuple,
    /// Exactly one unnamed field: `(A)`.
    Newtype,
    /// No field list at all.
    Unit,
}

impl Shape {
    /// The words that name the shape in messages.
    pub fn description(self) -> &'static str {
        match self {
            Shape::Named => "named fields",
            Shape::Tuple => "tuple fields",
            Shape::Newtype => "one tuple field",
            Shape::Unit => "no fields",
        }
    }

    /// The shape of a field list of the syntax tree. A tuple list with one field is a newtype.
    pub fn of(fields: &syn::Fields) -> Shape {
        match fields {
            syn::Fields::Named(_) => Shape::Named,
            syn::Fields::Unnamed(unnamed) if unnamed.unnamed.len() == 1 => Shape::Newtype,
            syn::Fields::Unnamed(_) => Shape::Tuple,
            syn::Fields::Unit => Shape::Unit,
        }
    }
}

impl fmt::Display for Shape {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(self.description())
    }
}

/// Something whose shape a [`ShapeSet`] can check: a variant, a struct body or a field list.
pub trait AsShape {
    /// The shape of the node's field list.
    fn as_shape(&self) -> Shape;

    /// A refusal of the node's shape, placed at the node.
    fn place_error(&self, error: Error) -> Error;
}

impl AsShape for syn::Fields {
    fn as_shape(&self) -> Shape {
        Shape::of(self)
    }

    fn place_error(&self, error: Error) -> Error {
        match self {
            syn::Fields::Unit => error,
            _ => error.with_span(self),
        }
    }
}

impl AsShape for syn::Variant {
    fn as_shape(&self) -> Shape {
        Shape::of(&self.fields)
    }

    fn place_error(&self, error: Error) -> Error {
        error.with_span(self)
    }
}

impl AsShape for syn::DataStruct {
    fn as_shape(&self) -> Shape {
        Shape::of(&self.fields)
    }

    fn place_error(&self, error: Error) -> Error {
        match self.fields {
            syn::Fields::Unit => error.with_span(&self.struct_token),
            _ => error.with_span(&self.fields),
        }
    }
}

impl<T: AsShape + ?Sized> AsShape for &T {
    fn as_shape(&self) -> Shape {
        (**self).as_shape()
    }

    fn place_error(&self, error: Error) -> Error {
        (**self).place_error(error)
    }
}

/// The shapes a body may have.
///
/// [`Shape::Tuple`] accepts every tuple list, one with a single field included; [`Shape::Newtype`]
/// accepts only a tuple list with exactly one field.
#[derive(Clone, Copy, Debug, Default, PartialEq, Eq, Hash)]
pub struct ShapeSet {
    named: bool,
    tuple: bool,
    newtype: bool,
    unit: bool,
}

impl ShapeSet {
    /// The set of the given shapes; repeats make no difference.
    pub fn new(shapes: Vec<Shape>) -> Self {
        let mut set = ShapeSet::default();
        for shape in shapes {
            match shape {
                Shape::Named => set.named = true,
                Shape::Tuple => set.tuple = true,
                Shape::Newtype => set.newtype = true,
                Shape::Unit => set.unit = true,
            }
        }
        set
    }

    /// Whether no shape is accepted.
    pub fn is_empty(&self) -> bool {
        !(self.named || self.tuple || self.newtype || self.unit)
    }

    /// Whether `shape` is accepted.
    pub fn accepts(&self, shape: Shape) -> bool {
        match shape {
            Shape::Named => self.named,
            Shape::Tuple => self.tuple,
            Shape::Newtype => self.newtype || self.tuple,
            Shape::Unit => self.unit,
        }
    }

    /// Success when the node's shape is accepted, else
    /// "Unsupported shape `OBSERVED`. Expected ACCEPTED." at the node.
    pub fn check<T: AsShape + ?Sized>(&self, node: &T) -> Result<()> {
        let shape = node.as_shape();
        if self.accepts(shape) {
            return Ok(());
        }
        Err(node.place_error(Error::unsupported_shape_with_expected(
            shape.description(),
            self,
        )))
    }

    /// The accepted shapes in a fixed order; a one-field tuple is not named apart when every
    /// tuple is accepted.
    fn listed(&self) -> Vec<Shape> {
        let flags = [
            (self.named, Shape::Named),
            (self.tuple, Shape::Tuple),
            (self.newtype && !self.tuple, Shape::Newtype),
            (self.unit, Shape::Unit),
        ];
        flags
            .into_iter()
            .filter(|(on, _)| *on)
            .map(|(_, shape)| shape)
            .collect()
    }
}

/// The accepted shapes: "named fields", "tuple fields", "one tuple field", "no fields", the last
/// two joined by " or " and the others by ", "; "no shape" when none is accepted.
impl fmt::Display for ShapeSet {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let shapes = self.listed();
        let Some((last, rest)) = shapes.split_last() else {
            return f.write_str("no shape");
        };
        for (index, shape) in rest.iter().enumerate() {
            let separator = if index + 1 == rest.len() {
                " or "
            } else {
                ", "
            };
            write!(f, "{}{}", shape, separator)?;
        }
        write!(f, "{}", last)
    }
}
