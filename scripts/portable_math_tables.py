#!/usr/bin/env python3
"""Prints the constant tables of src/gas/portable_math.cpp, from 200-bit arithmetic (mpmath):
the rows of the logarithm, the powers of two of the exponential and their split constants.

    python3 scripts/portable_math_tables.py
"""

from fractions import Fraction

import mpmath

mpmath.mp.prec = 200

LOG_ROWS = 256
FOLDED_FROM_ROW = 106  # 1 + 106/256 is just below the square root of 2
RECIPROCAL_BITS = 9
LN2_STEP_BITS = 42  # ln 2's first part and the rows' ln(1/a) are multiples of 2^-42
EXP_ROWS = 128


def hex_float(value):
    """The shortest hexadecimal literal of a double: trailing zeros of the mantissa dropped."""
    text = float(value).hex()
    if text in ("0x0.0p+0", "-0x0.0p+0"):
        return "0.0"
    mantissa, exponent = text.split("p")
    mantissa = mantissa.rstrip("0").rstrip(".")
    return f"{mantissa}p{exponent}"


def pair(value):
    """A value as the double nearest to it and the double nearest to what is left."""
    hi = float(value)
    return hi, float(value - mpmath.mpf(hi))


def split_top(value):
    """The upper half of Veltkamp's split of a double, as the engine's own Split computes it."""
    c = 134217729.0 * value
    return c - (c - value)


def leading_bits(value, bits):
    """The value cut to its first `bits` significant bits."""
    mantissa, exponent = mpmath.frexp(value)
    return float(mpmath.ldexp(mpmath.floor(mantissa * 2**bits), int(exponent) - bits))


def rounded_to_bits(q, bits):
    """A positive fraction rounded to `bits` significant bits."""
    exponent = 0
    while q >= 2:
        q, exponent = q / 2, exponent + 1
    while q < 1:
        q, exponent = q * 2, exponent - 1
    return Fraction(round(q * 2 ** (bits - 1)), 2 ** (bits - 1)) * Fraction(2) ** exponent


def log_rows():
    for row in range(LOG_ROWS):
        if row in (0, LOG_ROWS - 1):  # next to 1: no table step, so no cancellation
            centre = reciprocal = Fraction(1)
        else:
            centre = 1 + Fraction(2 * row + 1, 2 * LOG_ROWS)
            if row >= FOLDED_FROM_ROW:
                centre /= 2
            reciprocal = rounded_to_bits(1 / centre, RECIPROCAL_BITS)
        offset = centre * reciprocal - 1
        assert all(float(v) == v for v in (centre, reciprocal, offset))
        value = -mpmath.log(mpmath.mpf(reciprocal.numerator) / reciprocal.denominator)
        hi = float(mpmath.floor(value * 2**LN2_STEP_BITS + 0.5) / 2**LN2_STEP_BITS)
        lo = float(value - hi)
        print(f"    {{{hex_float(centre)}, {hex_float(reciprocal)}, {hex_float(offset)}, "
              f"{{{hex_float(hi)}, {hex_float(lo)}}}}},")


def main():
    ln2 = mpmath.log(2)
    print("kLogRows:")
    log_rows()
    print("kExpRows:")
    for j in range(EXP_ROWS):
        hi, lo = pair(mpmath.power(2, mpmath.mpf(j) / EXP_ROWS))
        top = split_top(hi)
        print(f"    {{{{{hex_float(hi)}, {hex_float(lo)}}}, {{{hex_float(top)}, {hex_float(hi - top)}}}}},")
    hi = leading_bits(ln2, LN2_STEP_BITS)
    print("kLn2:", hex_float(hi), hex_float(ln2 - hi))
    print("kInverseLn10:", *map(hex_float, pair(1 / mpmath.log(10))))
    print("kStepsPerLn2:", hex_float(EXP_ROWS / ln2))
    hi = leading_bits(ln2 / EXP_ROWS, 35)
    print("kLn2PerStep:", hex_float(hi), hex_float(ln2 / EXP_ROWS - hi))
    print("kOverflowAbove:", hex_float(mpmath.log(mpmath.mpf(2) ** 1024 * (1 - mpmath.mpf(2) ** -53))))
    print("kUnderflowBelow:", hex_float(mpmath.log(mpmath.mpf(2) ** -1075)))


if __name__ == "__main__":
    main()
