"""Ctrl-C during a long call stops it at once with KeyboardInterrupt, and the module goes on
working afterwards."""

import os
import signal
import subprocess
import sys
import time

import pytest

# Far more units than the test waits for: the call runs on when the interrupt is not heeded.
SESSION = """
import sys, tavrilo
sys.path.insert(0, {tests!r})
from units import UNITS
units = list(UNITS.values()) * 100000
try:
    print("started", flush=True)
    tavrilo.{call}
    print("finished", flush=True)
except KeyboardInterrupt:
    print("interrupted", flush=True)
print(tavrilo.evaluate_many([units[1], units[2]], jobs=2)[1]["labels"][0], flush=True)
"""

CALLS = {
    "evaluate_many": "evaluate_many(units, jobs=2)",
    "evaluate_iter": "evaluate_iter(units, jobs=2).__next__() and [r for r in "
                     "tavrilo.evaluate_iter(units, jobs=1)]",
}


@pytest.mark.parametrize("call", CALLS.values(), ids=CALLS.keys())
def test_ctrl_c_raises_keyboard_interrupt_and_the_module_goes_on(call):
    tests = os.path.dirname(os.path.abspath(__file__))
    session = subprocess.Popen(
        [sys.executable, "-c", SESSION.format(tests=tests, call=call)],
        stdout=subprocess.PIPE, text=True, env={**os.environ, "PYTHONPATH": os.pathsep.join(sys.path)})
    try:
        assert session.stdout.readline() == "started\n"
        time.sleep(1)
        session.send_signal(signal.SIGINT)
        interrupted_at = time.monotonic()
        assert session.stdout.readline() == "interrupted\n"
        # Generous against a busy machine; a call not interrupted would run for minutes.
        assert time.monotonic() - interrupted_at < 10
        assert session.stdout.readline() == "K = 1.45\n"
        assert session.wait(timeout=30) == 0
    finally:
        session.kill()
        session.wait()
