#!/usr/bin/env python3
"""How exact is Tavrilo: computes every published case of validation/*.jsonl with tavrilo-calc
and reports, per source, the published value, Tavrilo's, their difference and a verdict.

    python3 validation/validate.py [--engine PATH] [--data DIR] [--json | --csv] [--html FILE]

Exit status 0 when every gating case is within its tolerance, 1 when one is not (or has no
value), 2 for a bad command line or a data file that cannot be read. Informative cases are
reported and never fail. Only Python's standard library is used, so Debian's python3 and the
python.org installer on Windows both run it.
"""
import argparse
import csv
import html
import json
import os
import shutil
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

HERE = Path(__file__).resolve().parent

# The tolerance rules a case may name.
BY_DECIMALS = "decimals"  # half a unit of the published last decimal, rounded half up
INFORMATIVE = "informative"  # reported, never failing

WITHIN, OUTSIDE, NO_VALUE, REPORTED = "within", "outside", "no value", "informative"


class DataError(Exception):
    pass


def rounds_to(value, published, decimals):
    """Whether value, rounded half up to the published decimals as tables round, reads as the
    published figure. The shortest text of the double is rounded, not its binary expansion, so
    that 2.85 counts as the 2.85 a table's author would have seen."""
    step = Decimal(1).scaleb(-decimals)
    return (Decimal(repr(value)).quantize(step, rounding=ROUND_HALF_UP) ==
            Decimal(repr(published)).quantize(step, rounding=ROUND_HALF_UP))


def verdict(case, value):
    if case["tolerance"] == INFORMATIVE:
        return REPORTED
    if value is None:
        return NO_VALUE
    if case["tolerance"] == BY_DECIMALS:
        return WITHIN if rounds_to(value, case["published"], case["decimals"]) else OUTSIDE
    return WITHIN if abs(value - case["published"]) <= case["tolerance"] else OUTSIDE


def tolerance_text(case):
    rule = case["tolerance"]
    if rule == INFORMATIVE:
        return INFORMATIVE
    if rule == BY_DECIMALS:
        d = case["decimals"]
        return f"{d} decimal" + ("" if d == 1 else "s")
    return f"±{rule:g}"


def read_source(path):
    """One data file: a first line describing the source, then one case a line."""
    lines = [line for line in path.read_text(encoding="utf-8").splitlines() if line.strip()]
    try:
        records = [json.loads(line) for line in lines]
    except json.JSONDecodeError as error:
        raise DataError(f"{path.name}: {error}") from None
    if not records or "title" not in records[0]:
        raise DataError(f"{path.name}: the first line must describe the source (\"title\")")
    source, cases = records[0], records[1:]
    for number, case in enumerate(cases, start=2):
        missing = [key for key in ("case", "result", "notation", "published", "decimals",
                                   "tolerance", "source", "certainty") if key not in case]
        if missing:
            raise DataError(f"{path.name} line {number}: missing {', '.join(missing)}")
        rule = case["tolerance"]
        if rule not in (BY_DECIMALS, INFORMATIVE) and not (
                isinstance(rule, (int, float)) and not isinstance(rule, bool) and rule > 0):
            raise DataError(f"{path.name} line {number}: tolerance must be \"decimals\", "
                            "\"informative\" or a positive number")
    source["file"] = path.name
    source["anchor"] = path.stem
    source["cases"] = cases
    return source


def command(engine, case):
    """The case as tavrilo-calc's own command line, so that its notation is read by the engine
    itself and nothing of the notation is written twice."""
    argv = [engine, case["notation"], "--json"]
    for surface, emissivity in sorted(case.get("coatings", {}).items(), key=lambda s: int(s[0])):
        argv += ["--coat", f"{surface}={emissivity!r}"]
    if "tilt_deg" in case:
        argv += ["--tilt", repr(case["tilt_deg"])]
    if "indoor_film" in case:
        argv += ["--indoor-film", case["indoor_film"]]
    if "conditions" in case:
        argv.append("--conditions=" + case["conditions"])
    if "options" in case:
        argv += case["options"].split()
    if "detail" in case:
        argv.append("--detail")
    return argv


def find_result(record, case):
    """The case's result by its name: a standard's value, a whole window's or any other result
    the engine names in its JSON ("EN 673", "Uw EN ISO 10077-1", "g EN 410", ...); with
    "detail", that figure of the result's make-up."""
    name = case["result"]
    if "detail" in case:
        return (record.get("detail", {}).get(name) or {}).get(case["detail"])
    if name in record:
        return record[name]
    for key, part in record.items():
        if key not in ("detail", "notes") and isinstance(part, dict) and name in part:
            return part[name]
    return None


def compute(engine, case):
    run = subprocess.run(command(engine, case), capture_output=True, text=True,
                         encoding="utf-8")
    if run.returncode != 0:
        return None, run.stderr.strip().removeprefix("tavrilo-calc: ")
    record = json.loads(run.stdout)
    value = find_result(record, case)
    if value is None:
        note = record.get("notes", {}).get(case["result"])
        return None, note or f"no result named \"{case['result']}\""
    return value, ""


def evaluate(engine, sources):
    for source in sources:
        for case in source["cases"]:
            value, why = compute(engine, case)
            case["value"] = value
            case["difference"] = None if value is None else value - case["published"]
            case["verdict"] = verdict(case, value)
            if case["verdict"] == REPORTED and value is not None:
                case["reads_as_published"] = rounds_to(value, case["published"],
                                                       case["decimals"])
            if why:
                case["engine_note"] = why
        summarise(source)


def summarise(source):
    cases = source["cases"]
    gating = [c for c in cases if c["verdict"] != REPORTED]
    within = [c for c in gating if c["verdict"] == WITHIN]
    differences = [c["difference"] for c in cases if c["difference"] is not None]
    worst = max(differences, key=abs) if differences else None
    source.update(gating=len(gating), within=len(within),
                  informative=len(cases) - len(gating), worst_difference=worst)
    parts = []
    if gating:
        rules = {c["tolerance"] for c in gating}
        if rules == {BY_DECIMALS}:
            how = "at " + source.get("rounding", "the table's rounding")
        elif len(rules) == 1:
            how = f"within ±{rules.pop():g}"
        else:
            how = "within tolerance"
        parts.append(f"{len(within)} of {len(gating)} {how}")
    if source["informative"]:
        reads = sum(1 for c in cases if c.get("reads_as_published"))
        parts.append(f"{source['informative']} informative"
                     + (f" ({reads} read as published)" if reads else ""))
    if worst is not None:
        parts.append(f"worst difference {worst:+.4g}")
    source["summary"] = f"{source['title']}: " + ", ".join(parts)


def shown(number, decimals):
    return "" if number is None else f"{number:.{decimals}f}"


def table_rows(source):
    for c in source["cases"]:
        # Three decimals beyond the published ones, so that 2.8499 is not shown as a 2.850
        # that seems to round to 2.9.
        places = c["decimals"] + 3
        yield [c["case"], c["result"] + (f" {c['detail']}" if "detail" in c else ""),
               shown(c["published"], c["decimals"]), shown(c["value"], places),
               "" if c["difference"] is None else f"{c['difference']:+.{places}f}",
               verdict_text(c)]


def verdict_text(c):
    if c["verdict"] != REPORTED:
        return f"{c['verdict']} ({tolerance_text(c)})"
    return REPORTED + (", reads as published" if c.get("reads_as_published") else "")


HEADINGS = ["Case", "Result", "Published", "Tavrilo", "Difference", "Verdict"]
HEADINGS_ZH = ["算例", "结果", "公布值", "计算值", "差值", "结论"]


def write_text(sources, version, out):
    out.write(f"How exact is Tavrilo: {version} against published figures\n")
    for source in sources:
        out.write(f"\n{source['title']} ({source['title_zh']})\n{source['citation']}\n")
        if source.get("link"):
            out.write(f"{source['link']}\n")
        rows = [HEADINGS] + list(table_rows(source))
        widths = [max(len(row[i]) for row in rows) for i in range(len(HEADINGS))]
        for row in rows:
            cells = [row[i].ljust(widths[i]) if i < 2 or i == 5 else row[i].rjust(widths[i])
                     for i in range(len(row))]
            out.write("  ".join(cells).rstrip() + "\n")
        out.write(source["summary"] + "\n")
    out.write("\n")
    for source in sources:
        out.write(source["summary"] + "\n")


CASE_FIELDS = ["case", "result", "detail", "notation", "coatings", "tilt_deg", "indoor_film",
               "conditions", "options", "published", "decimals", "tolerance", "value",
               "difference", "verdict", "reads_as_published", "engine_note", "reason", "source", "certainty", "note"]


def write_json(sources, version, passed, out):
    report = {"engine": version, "passed": passed, "sources": [
        {key: source[key] for key in ("file", "title", "title_zh", "citation", "link", "summary",
                                      "gating", "within", "informative", "worst_difference")
         if key in source} | {"cases": [{k: c[k] for k in CASE_FIELDS if k in c}
                                        for c in source["cases"]]}
        for source in sources]}
    json.dump(report, out, ensure_ascii=False, indent=1)
    out.write("\n")


def write_csv(sources, out):
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["file"] + CASE_FIELDS)
    for source in sources:
        for c in source["cases"]:
            writer.writerow([source["file"]] + [
                json.dumps(c[k], ensure_ascii=False) if isinstance(c.get(k), dict)
                else "" if c.get(k) is None else c[k] for k in CASE_FIELDS])


def write_html(sources, version, out):
    e = html.escape
    out.write(f"""<!doctype html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>How exact is Tavrilo · Tavrilo 的计算精度</title>
  <link rel="stylesheet" href="style.css">
</head>
<body class="validation-page">
  <header class="masthead">
    <h1>Tavrilo <span class="subtitle">How exact is it <span lang="zh">计算精度验证</span></span></h1>
  </header>
  <main class="validation">
    <section class="tool" aria-labelledby="summary-title">
      <h2 id="summary-title">Summary <span lang="zh">汇总</span></h2>
      <p>Every case below was computed with {e(version)} and set against the figure its source
        publishes. A gating case is within tolerance when Tavrilo's value, rounded half up to the
        published decimals, reads as the published figure (or lies within the source's own
        test tolerance); informative cases are reported and never fail.
        <span lang="zh">下列每个算例均用 {e(version)} 计算并与来源公布值比较；参考性算例仅作报告。</span></p>
      <table class="values validation-summary">
        <thead><tr><th scope="col">Source <span lang="zh">来源</span></th>
          <th scope="col">Cases <span lang="zh">算例数</span></th>
          <th scope="col">Within tolerance <span lang="zh">在容差内</span></th>
          <th scope="col">Informative <span lang="zh">参考性</span></th>
          <th scope="col">Worst difference <span lang="zh">最大差值</span></th></tr></thead>
        <tbody>
""")
    for s in sources:
        worst = "" if s["worst_difference"] is None else f"{s['worst_difference']:+.4g}"
        within = f"{s['within']} of {s['gating']}" if s["gating"] else "–"
        out.write(f'          <tr><th scope="row"><a href="#{e(s["anchor"])}">{e(s["title"])}</a>'
                  f'</th><td>{len(s["cases"])}</td><td>{within}</td>'
                  f'<td>{s["informative"]}</td><td>{worst}</td></tr>\n')
    out.write("        </tbody>\n      </table>\n    </section>\n")
    for s in sources:
        link = s.get("link", "")
        cite = e(s["citation"])
        if link.startswith("http"):
            cite = f'<a href="{e(link)}">{cite}</a>'
        elif link:
            cite += f" (<code>{e(link)}</code>)"
        out.write(f"""    <section class="tool validation-source" id="{e(s['anchor'])}" aria-labelledby="{e(s['anchor'])}-title">
      <h2 id="{e(s['anchor'])}-title">{e(s['title'])} <span lang="zh">{e(s['title_zh'])}</span></h2>
      <p class="citation">{cite}</p>
      <p>{e(s.get('about', ''))}</p>
      <table class="values validation-cases">
        <thead><tr>{''.join(f'<th scope="col">{e(a)} <span lang="zh">{e(b)}</span></th>' for a, b in zip(HEADINGS, HEADINGS_ZH))}</tr></thead>
        <tbody>
""")
        for case, row in zip(s["cases"], table_rows(s)):
            title = " · ".join(x for x in (case.get("reason"), case.get("engine_note"),
                                            case.get("note")) if x)
            out.write(f'          <tr class="verdict-{case["verdict"].replace(" ", "-")}"'
                      + (f' title="{e(title)}"' if title else "") + ">"
                      + f"<th scope=\"row\">{e(row[0])}</th>"
                      + "".join(f"<td>{e(cell)}</td>" for cell in row[1:]) + "</tr>\n")
        out.write(f"""        </tbody>
      </table>
      <p class="validation-line">{e(s['summary'])}</p>
    </section>
""")
    out.write("""  </main>
  <footer class="colophon">
    <p><a href="index.html">Back to the calculator <span lang="zh">返回计算器</span></a></p>
  </footer>
</body>
</html>
""")


def find_engine(given):
    engine = given or os.environ.get("TAVRILO_CALC") or shutil.which("tavrilo-calc")
    if not engine:
        raise DataError("no tavrilo-calc on the PATH: give it with --engine PATH")
    return engine


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Compute every published case with tavrilo-calc and report how exact it is.")
    parser.add_argument("--engine", help="tavrilo-calc to run (default: $TAVRILO_CALC, or the "
                        "one on the PATH)")
    parser.add_argument("--data", default=str(HERE), help="folder of the cases' *.jsonl files")
    form = parser.add_mutually_exclusive_group()
    form.add_argument("--json", action="store_true", help="print the report as JSON")
    form.add_argument("--csv", action="store_true", help="print one CSV row per case")
    parser.add_argument("--html", metavar="FILE", help="also write the report as an HTML page")
    args = parser.parse_args(argv)
    try:
        engine = find_engine(args.engine)
        files = sorted(Path(args.data).glob("*.jsonl"))
        if not files:
            raise DataError(f"no *.jsonl files in {args.data}")
        sources = [read_source(path) for path in files]
        version = subprocess.run([engine, "--version"], capture_output=True, text=True,
                                 check=True).stdout.strip()
        evaluate(engine, sources)
    except (DataError, OSError, subprocess.CalledProcessError) as error:
        print(f"validate: {error}", file=sys.stderr)
        return 2
    passed = all(s["within"] == s["gating"] for s in sources)
    out = sys.stdout
    if args.json:
        write_json(sources, version, passed, out)
    elif args.csv:
        write_csv(sources, out)
    else:
        write_text(sources, version, out)
    if args.html:
        with open(args.html, "w", encoding="utf-8", newline="\n") as page:
            write_html(sources, version, page)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8", newline="\n")
    try:
        sys.exit(main())
    except BrokenPipeError:
        # The reader stopped early (| head): nothing more to say, and no traceback.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        sys.exit(1)
