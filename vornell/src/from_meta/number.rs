//! Integers and floating-point numbers.
//!
//! A number is read from an integer literal (a float also from a float literal), negated when
//! written with a leading `-`. A value outside the type's range is "number too large to fit in
//! target type" or "number too small to fit in target type" at the literal; a negative number
//! for an unsigned type is too small.

use syn::{Expr, Lit, UnOp};

use crate::error::HasSpan;
use crate::{Error, FromMeta, Result};

const TOO_LARGE: &str = "number too large to fit in target type";
const TOO_SMALL: &str = "number too small to fit in target type";

/// A number literal's decimal digits, with a leading `-` when negative.
struct Number {
    digits: String,
    is_float: bool,
}

impl Number {
    fn of_lit(lit: &Lit) -> Option<Number> {
        match lit {
            Lit::Int(int) => Some(Number {
                digits: int.base10_digits().to_owned(),
                is_float: false,
            }),
            Lit::Float(float) => Some(Number {
                digits: float.base10_digits().to_owned(),
                is_float: true,
            }),
            _ => None,
        }
    }

    /// `-LIT`, which a list's name-value pairs hold as a negation rather than a literal.
    fn of_negation(expr: &Expr) -> Option<Number> {
        let Expr::Unary(unary) = expr else {
            return None;
        };
        let (UnOp::Neg(_), Expr::Lit(lit)) = (&unary.op, strip_groups(&unary.expr)) else {
            return None;
        };
        let number = Number::of_lit(&lit.lit)?;
        if number.digits.starts_with('-') {
            return None;
        }
        Some(Number {
            digits: format!("-{}", number.digits),
            is_float: number.is_float,
        })
    }

    fn to_int<T: TryFrom<i128> + TryFrom<u128>>(&self) -> std::result::Result<T, &'static str> {
        match self.digits.strip_prefix('-') {
            Some(magnitude) => {
                let magnitude: u128 = magnitude.parse().map_err(|_| TOO_SMALL)?;
                let value = 0i128.checked_sub_unsigned(magnitude).ok_or(TOO_SMALL)?;
                T::try_from(value).map_err(|_| TOO_SMALL)
            }
            None => {
                let value: u128 = self.digits.parse().map_err(|_| TOO_LARGE)?;
                T::try_from(value).map_err(|_| TOO_LARGE)
            }
        }
    }
}

fn strip_groups(mut expr: &Expr) -> &Expr {
    while let Expr::Group(group) = expr {
        expr = &group.expr;
    }
    expr
}

macro_rules! from_meta_int {
    ($($ty:ty),* $(,)?) => {
        $(
            #[doc = concat!("An integer literal that fits in `", stringify!($ty), "`.")]
            impl FromMeta for $ty {
                fn from_expr(expr: &Expr) -> Result<Self> {
                    match Number::of_negation(expr) {
                        Some(number) => int_at(&number, expr),
                        None => super::dispatch_expr(expr),
                    }
                }

                fn from_value(value: &Lit) -> Result<Self> {
                    match Number::of_lit(value) {
                        Some(number) if !number.is_float => int_at(&number, value),
                        _ => Err(Error::unexpected_lit_type(value)),
                    }
                }
            }
        )*
    };
}

macro_rules! from_meta_float {
    ($($ty:ty),* $(,)?) => {
        $(
            #[doc = concat!("An integer or float literal read as `", stringify!($ty), "`.")]
            impl FromMeta for $ty {
                fn from_expr(expr: &Expr) -> Result<Self> {
                    match Number::of_negation(expr) {
                        Some(number) => float_at(&number, expr),
                        None => super::dispatch_expr(expr),
                    }
                }

                fn from_value(value: &Lit) -> Result<Self> {
                    match Number::of_lit(value) {
                        Some(number) => float_at(&number, value),
                        None => Err(Error::unexpected_lit_type(value)),
                    }
                }
            }
        )*
    };
}

fn int_at<T, N>(number: &Number, node: &N) -> Result<T>
where
    T: TryFrom<i128> + TryFrom<u128>,
    N: HasSpan + ?Sized,
{
    number
        .to_int()
        .map_err(|message| Error::custom(message).with_span(node))
}

fn float_at<T, N>(number: &Number, node: &N) -> Result<T>
where
    T: std::str::FromStr + Float,
    N: HasSpan + ?Sized,
{
    let message = match number.digits.parse::<T>() {
        Ok(value) if !value.is_infinite() => return Ok(value),
        // A value beyond the range parses to an infinity of its sign.
        _ if number.digits.starts_with('-') => TOO_SMALL,
        _ => TOO_LARGE,
    };
    Err(Error::custom(message).with_span(node))
}

/// The floating-point types, so that a value beyond the range, read as an infinity, can be
/// refused.
trait Float {
    fn is_infinite(&self) -> bool;
}

impl Float for f32 {
    fn is_infinite(&self) -> bool {
        f32::is_infinite(*self)
    }
}

impl Float for f64 {
    fn is_infinite(&self) -> bool {
        f64::is_infinite(*self)
    }
}

from_meta_int!(u8, u16, u32, u64, u128, usize, i8, i16, i32, i64, i128, isize);
from_meta_float!(f32, f64);
