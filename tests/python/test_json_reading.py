"""The reader of the core's output lines gives what json.loads gives, also for what the core
writes rarely: escapes, characters beyond the first plane, large integers, extreme floats."""

import json

import pytest

from comparison import assert_identical
from tavrilo import _core

TEXTS = {
    "numbers": '[0, -0, 7, -12, 1.5, -0.0, 0.1, 2.698908660295252, 1e5, 1E+2, 2.5e-3, '
               '-9223372036854775808, 9223372036854775807, 9223372036854775808, '
               '123456789012345678901234567890, 5e-324, 2.2250738585072014e-308, '
               '1.7976931348623157e308]',
    "words": '[true, false, null]',
    "escapes": r'"quote \" backslash \\ slash \/ \b\f\n\r\t end"',
    "unicode_escapes": r'"\u0001\u001f\u00e9\u4e2d\ud83d\ude00"',
    "utf8": '"JGJ/T 151、ISO 15099 和 NFRC 100 无法计算 20 °C 😀"',
    "empty": '["", [], {}]',
    "nested": '{"a": {"b": [{"c": [[1], {"d": null}]}]}, "e": []}',
    "key_order_and_repeats": '{"z": 1, "a": 2, "z": 3}',
    "escaped_keys": r'{"k\u00e9y": 1, "q\"": 2, "k\u00e9y": 4}',
    "space": ' \n\t{ "a" : [ 1 , 2.0 ] ,"b":{}}\r\n',
}


@pytest.mark.parametrize("text", TEXTS.values(), ids=TEXTS.keys())
def test_reads_as_json_loads(text):
    assert_identical(_core.json_loads(text), json.loads(text))


# Nothing the core writes: a fault in it, not a value to pass on.
MALFORMED = ["", "{", '{"a": 1', "[1,]", '{"a": 1,}', '{"a" 1}', "{1: 2}", "[1 2]", "01", "1.",
             ".5", "1e", "-", "+1", "tru", "nul", "NaN", "1e400", '"open', r'"\x"', r'"\u12"',
             r'"\ud800"', r'"\udc00 alone"', r'"\ud800\u0041"', '{"a": 1} 2']


@pytest.mark.parametrize("text", MALFORMED)
def test_text_that_does_not_read_back_is_a_fault(text):
    with pytest.raises(RuntimeError, match="does not read back"):
        _core.json_loads(text)
