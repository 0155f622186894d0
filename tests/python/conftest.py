"""Finds the module and the command line just built, or those the environment names.

TAVRILO_PYTHON: the folder holding the tavrilo package (default build/python); set it to an
empty string to use the installed module. TAVRILO_CALC: the tavrilo-calc to compare with
(default build/src/cli/tavrilo-calc, else the one on the path).
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys

import pytest

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]

_module_folder = os.environ.get("TAVRILO_PYTHON", str(REPOSITORY / "build" / "python"))
if _module_folder:
    sys.path.insert(0, _module_folder)


def _calculator():
    named = os.environ.get("TAVRILO_CALC")
    if named:
        return named
    built = REPOSITORY / "build" / "src" / "cli" / "tavrilo-calc"
    return str(built) if built.exists() else shutil.which("tavrilo-calc")


class Calculator:
    """tavrilo-calc, run in the C locale so that its labels use a full stop."""

    def __init__(self, path):
        self.path = path

    def run(self, *arguments, stdin=""):
        return subprocess.run(
            [self.path, *arguments],
            input=stdin,
            capture_output=True,
            text=True,
            env={**os.environ, "LC_ALL": "C"},
            check=False,
        )

    def batch(self, units, *arguments):
        """The output lines of a batch of units (dicts or raw lines), parsed."""
        lines = [u if isinstance(u, str) else json.dumps(u) for u in units]
        done = self.run("--batch", "-", *arguments, stdin="".join(line + "\n" for line in lines))
        return [json.loads(line) for line in done.stdout.splitlines()]

    def single(self, notation, *arguments):
        """The JSON of one unit given in notation, or the message it is refused with."""
        done = self.run(*notation.split(), "--json", *arguments)
        if done.returncode != 0:
            return {"error": done.stderr.splitlines()[0].removeprefix("tavrilo-calc: ")}
        return json.loads(done.stdout)


@pytest.fixture(scope="session")
def calc():
    path = _calculator()
    if path is None:
        pytest.fail("no tavrilo-calc: build it or set TAVRILO_CALC")
    return Calculator(path)

