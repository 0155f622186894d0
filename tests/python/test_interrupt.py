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


# Refused for its thick outer pane; each refusal's bound takes a search of dozens of full trials,
# about 75 ms, so that a block of these runs for over a second.
SLOW_REFUSED = "365.34/18.95Kr90/155.44/11.181Ar90/5.41 --coat 2=0.069"

REFUSED_SESSION = """
import sys, time, tavrilo
units = [{unit!r}] * 100000
try:
    print("started", flush=True)
    tavrilo.{call}
    print("finished", flush=True)
except KeyboardInterrupt:
    print("interrupted", time.monotonic(), flush=True)
"""

REFUSED_CALLS = {
    "evaluate_many_one_job": "evaluate_many(units, jobs=1)",
    "evaluate_many": "evaluate_many(units, jobs=2)",
    "evaluate_iter": "evaluate_iter(units, jobs=2).__next__() and "
                     "list(tavrilo.evaluate_iter(units, jobs=2))",
}


@pytest.mark.parametrize("call", REFUSED_CALLS.values(), ids=REFUSED_CALLS.keys())
def test_ctrl_c_stops_refused_units_bound_searches_within_a_trial(call):
    session = subprocess.Popen(
        [sys.executable, "-c", REFUSED_SESSION.format(unit=SLOW_REFUSED, call=call)],
        stdout=subprocess.PIPE, text=True, env={**os.environ, "PYTHONPATH": os.pathsep.join(sys.path)})
    try:
        assert session.stdout.readline() == "started\n"
        # Well inside the first blocks, which heeding Ctrl-C only between blocks would finish:
        # each holds 16 of these units.
        time.sleep(0.3)
        interrupted_at = time.monotonic()
        session.send_signal(signal.SIGINT)
        answer, raised_at = session.stdout.readline().split()
        assert answer == "interrupted"
        latency = float(raised_at) - interrupted_at
        print(f"KeyboardInterrupt {1000 * latency:.0f} ms after SIGINT")
        # Far above what a trial takes, far below a block of these units.
        assert latency < 0.5, f"KeyboardInterrupt {1000 * latency:.0f} ms after SIGINT"
        assert session.wait(timeout=30) == 0
    finally:
        session.kill()
        session.wait()
