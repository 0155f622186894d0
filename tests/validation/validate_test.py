"""The validation report's verdicts: the rounding rule, a wrong published figure failing the
run, informative rows never failing, and cases or data files that cannot be judged."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
RUNNER = HERE.parents[1] / "validation" / "validate.py"
ENGINE = os.environ["TAVRILO_CALC"]
sys.path.insert(0, str(RUNNER.parent))
import validate  # noqa: E402

HEADER = {"title": "Fixture", "title_zh": "测试", "citation": "written by the test"}


def row(**fields):
    case = {"case": "default unit", "result": "EN 673", "notation": "6/12A/6",
            "coatings": {"2": 0.04}, "published": 1.61, "decimals": 2, "tolerance": "decimals",
            "source": "fixture", "certainty": "fixture"}
    case.update(fields)
    return case


def run(data, *options):
    return subprocess.run([sys.executable, str(RUNNER), "--engine", ENGINE, "--data", str(data),
                           *options], capture_output=True, text=True, encoding="utf-8")


class Rounding(unittest.TestCase):
    def test_half_a_unit_of_the_last_decimal_rounded_half_up(self):
        cases = [
            # value, published, decimals, reads as published
            (2.849861984712931, 2.8, 1, True),   # the EN 673 table's nearest call
            (2.85, 2.8, 1, False),               # a half rounds up, as the table does
            (2.85, 2.9, 1, True),
            (2.75, 2.8, 1, True),
            (2.7499999, 2.8, 1, False),
            (1.0868, 1.0868, 4, True),
            (1.08685, 1.0868, 4, False),
            (0.3547264, 0.3547, 4, True),
        ]
        for value, published, decimals, expected in cases:
            with self.subTest(value=value, published=published):
                self.assertEqual(validate.rounds_to(value, published, decimals), expected)

    def test_an_engines_own_tolerance_is_absolute(self):
        self.assertEqual(validate.verdict(row(tolerance=1e-5, published=1.0), 1.000009), "within")
        self.assertEqual(validate.verdict(row(tolerance=1e-5, published=1.0), 1.000011), "outside")


class Runs(unittest.TestCase):
    def test_a_wrong_published_figure_fails_the_run(self):
        result = run(HERE / "wrong-value", "--json")
        self.assertEqual(result.returncode, 1, result.stderr)
        report = json.loads(result.stdout)
        self.assertFalse(report["passed"])
        [source] = report["sources"]
        self.assertEqual([c["verdict"] for c in source["cases"]],
                         ["within", "outside", "informative"])
        self.assertEqual(source["summary"],
                         "A table with one wrong figure: 1 of 2 at the table's rounding, "
                         "1 informative, worst difference -0.874")
        text = run(HERE / "wrong-value")
        self.assertEqual(text.returncode, 1)
        self.assertIn("outside (2 decimals)", text.stdout)

    def test_informative_rows_never_fail(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "cases.jsonl").write_text("\n".join(json.dumps(r) for r in [
                HEADER, row(published=9.99, tolerance="informative"),
                row(tilt_deg=20, tolerance="informative")]) + "\n", encoding="utf-8")
            result = run(folder, "--json")
            self.assertEqual(result.returncode, 0, result.stdout)
            cases = json.loads(result.stdout)["sources"][0]["cases"]
            self.assertEqual([c["verdict"] for c in cases], ["informative", "informative"])

    def test_a_gating_case_without_a_value_fails_with_the_engines_reason(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "cases.jsonl").write_text(
                json.dumps(HEADER) + "\n" + json.dumps(row(tilt_deg=20)) + "\n" +
                json.dumps(row(notation="6/0.001A/6")) + "\n", encoding="utf-8")
            result = run(folder, "--json")
            self.assertEqual(result.returncode, 1)
            cases = json.loads(result.stdout)["sources"][0]["cases"]
            self.assertEqual([c["verdict"] for c in cases], ["no value", "no value"])
            self.assertIn("0°, 45° and 90° only", cases[0]["engine_note"])
            self.assertTrue(cases[1]["engine_note"])

    def test_solar_figures_are_found_by_their_result_names(self):
        solar = [row(result=name, notation="6/12A/6", coatings={}, options="--solar",
                     published=0.5, tolerance="informative")
                 for name in ("g EN 410", "SHGC NFRC 200", "tau_v")]
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "cases.jsonl").write_text("\n".join(
                json.dumps(r) for r in [HEADER, *solar]) + "\n", encoding="utf-8")
            result = run(folder, "--json")
            self.assertEqual(result.returncode, 0, result.stderr)
            values = [c["value"] for c in json.loads(result.stdout)["sources"][0]["cases"]]
            self.assertTrue(all(0 < v < 1 for v in values), values)

    def test_a_data_file_that_cannot_be_judged_is_refused(self):
        broken = {
            "no source line": [row()],
            "a case without its source": [HEADER, {k: v for k, v in row().items()
                                                   if k != "source"}],
            "an unknown tolerance": [HEADER, row(tolerance="roughly")],
        }
        for what, records in broken.items():
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                Path(folder, "cases.jsonl").write_text(
                    "\n".join(json.dumps(r) for r in records) + "\n", encoding="utf-8")
                result = run(folder)
                self.assertEqual(result.returncode, 2)
                self.assertTrue(result.stderr.startswith("validate: cases.jsonl"))

    def test_csv_has_a_row_per_case_and_html_a_table_per_source(self):
        result = run(HERE / "wrong-value", "--csv")
        rows = list(csv.DictReader(io.StringIO(result.stdout)))
        self.assertEqual([r["verdict"] for r in rows], ["within", "outside", "informative"])
        self.assertEqual(rows[0]["coatings"], '{"2": 0.04}')
        with tempfile.TemporaryDirectory() as folder:
            page = Path(folder, "validation.html")
            run(HERE / "wrong-value", "--html", str(page))
            text = page.read_text(encoding="utf-8")
            self.assertEqual(text.count('<table class="values validation-cases">'), 1)
            self.assertIn("含一个错误数值的表", text)
            self.assertIn('class="verdict-outside"', text)


if __name__ == "__main__":
    unittest.main()
