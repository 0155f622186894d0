"""The module's type stub, under mypy --strict as a user's editor or CI runs it: every type
mistake of a file of them is reported, at its own line, and the uses the manual shows are not."""

import os
import pathlib
import re
import subprocess
import sys

import tavrilo

CASES = pathlib.Path(__file__).resolve().parent / "typing_cases"


def mypy(case):
    """The line numbers mypy --strict reports errors at in the case's file, and its output."""
    package_folder = pathlib.Path(tavrilo.__file__).resolve().parents[1]
    checked = subprocess.run(
        [sys.executable, "-m", "mypy", "--strict", "--no-incremental", "--cache-dir", os.devnull,
         "--no-error-summary", str(CASES / case)],
        capture_output=True, text=True, env={**os.environ, "MYPYPATH": str(package_folder)})
    assert "No module named mypy" not in checked.stderr, checked.stderr
    lines = {int(n) for n in re.findall(r"^[^:\n]+:(\d+): error:", checked.stdout, re.M)}
    return lines, checked.stdout + checked.stderr


def test_every_type_mistake_is_reported_at_its_line():
    source = (CASES / "mistakes.py").read_text().splitlines()
    marked = {n for n, line in enumerate(source, 1) if "  # mistake: " in line}
    reported, output = mypy("mistakes.py")
    assert len(marked) >= 10
    assert reported == marked, output


def test_the_manuals_uses_pass():
    reported, output = mypy("uses.py")
    assert reported == set(), output
