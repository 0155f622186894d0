#!/usr/bin/env python3
"""Units per second of tavrilo.evaluate_many against tavrilo-calc --batch on the same varied
units with the same number of threads, in one run. Not a test: run it by hand.

    PYTHONPATH=build/python python3 bench/python_batch.py [--units 20000] [--jobs 2]
        [--calc build/src/cli/tavrilo-calc]
"""

import argparse
import json
import os
import random
import subprocess
import tempfile
import time

import tavrilo

GASES = ["air", "argon", "krypton", "xenon", "sf6"]


def varied_units(count, seed=15):
    """One to five panes, every gas and fraction, coatings on random surfaces."""
    rng = random.Random(seed)
    units = []
    for _ in range(count):
        panes = rng.randint(1, 5)
        emissivity = [0.837] * (2 * panes)
        for surface in rng.sample(range(2 * panes), rng.randint(0, panes)):
            emissivity[surface] = round(rng.uniform(0.01, 0.3), 3)
        units.append({
            "panes": [round(rng.uniform(3, 12), 1) for _ in range(panes)],
            "gaps": [{"width": rng.randint(6, 24), "gas": rng.choice(GASES),
                      "fraction": rng.choice([100, 90, 80, 50])} for _ in range(panes - 1)],
            "emissivity": emissivity,
        })
    return units


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--units", type=int, default=20000)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--calc", default="build/src/cli/tavrilo-calc")
    arguments = parser.parse_args()

    units = varied_units(arguments.units)
    with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False) as batch:
        batch.writelines(json.dumps(unit) + "\n" for unit in units)
    try:
        start = time.perf_counter()
        before = os.times()
        done = subprocess.run([arguments.calc, "--batch", batch.name, "--jobs",
                               str(arguments.jobs)], capture_output=True, text=True,
                              env={**os.environ, "LC_ALL": "C"}, check=False)
        calc_seconds = time.perf_counter() - start
        after = os.times()
        calc_cpu = (after.children_user - before.children_user
                    + after.children_system - before.children_system)
    finally:
        os.unlink(batch.name)

    start = time.perf_counter()
    before = time.process_time()
    results = tavrilo.evaluate_many(units, jobs=arguments.jobs)
    module_cpu = time.process_time() - before
    module_seconds = time.perf_counter() - start

    expected = [json.loads(line) for line in done.stdout.splitlines()]
    expected = [{"error": e["error"]} if "error" in e else e for e in expected]
    same = expected == results
    calc_rate = len(units) / calc_seconds
    module_rate = len(units) / module_seconds
    print(f"{len(units)} units, {arguments.jobs} jobs, results equal: {same}")
    # Processor time as well: on a shared machine it depends less on what else runs.
    print(f"tavrilo-calc --batch:   {calc_seconds:7.3f} s  {calc_rate:7.0f} units/s   "
          f"processor {calc_cpu:7.3f} s")
    print(f"tavrilo.evaluate_many:  {module_seconds:7.3f} s  {module_rate:7.0f} units/s   "
          f"processor {module_cpu:7.3f} s")
    print(f"rate of the module: {100 * module_rate / calc_rate:.1f} % of the command line's; "
          f"per processor second {100 * calc_cpu / module_cpu:.1f} %")


if __name__ == "__main__":
    main()
