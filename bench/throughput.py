#!/usr/bin/env python3
"""Units per second of tavrilo-calc --batch against a straightforward single-threaded port of
the method, side by side in one run, on the default unit and on varied units. Not a test: run
it by hand; the ratio is what counts, since both run on the same machine under the same load.

    python3 bench/throughput.py --port /tmp/straightforward_port [--units 20000] [--jobs 2]
        [--calc build/src/cli/tavrilo-calc] [--rounds 3]

The port reads the same JSON lines on standard input (`PORT batch < units.jsonl`). Each
program runs `--rounds` times in turn, and the best wall time of each counts.
"""

import argparse
import os
import random
import subprocess
import tempfile
import time

import varied_batch

DEFAULT_LINE = ('{"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],'
                '"emissivity":[0.837,0.04,0.837,0.837]}')


def timed(command, path):
    """Wall and processor seconds of one run, its input from `path`."""
    with open(path, "rb") as source:
        before = os.times()
        start = time.perf_counter()
        subprocess.run(command, stdin=source, stdout=subprocess.DEVNULL, check=True,
                       env={**os.environ, "LC_ALL": "C"})
        wall = time.perf_counter() - start
        after = os.times()
    processor = (after.children_user - before.children_user
                 + after.children_system - before.children_system)
    return wall, processor


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", required=True)
    parser.add_argument("--calc", default="build/src/cli/tavrilo-calc")
    parser.add_argument("--units", type=int, default=20000)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--rounds", type=int, default=3)
    arguments = parser.parse_args()

    rng = random.Random(15)
    sets = {
        "default unit": [DEFAULT_LINE] * arguments.units,
        "varied units": [varied_batch.json.dumps(varied_batch.plain_unit(rng))
                         for _ in range(arguments.units)],
    }
    print(f"load average before: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
    for name, lines in sets.items():
        with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False) as batch:
            batch.write("\n".join(lines) + "\n")
        try:
            port = []
            calc = []
            for _ in range(arguments.rounds):
                port.append(timed([arguments.port, "batch"], batch.name))
                calc.append(timed([arguments.calc, "--batch", "-", "--jobs",
                                   str(arguments.jobs)], batch.name))
        finally:
            os.unlink(batch.name)
        port_wall, port_cpu = min(port)
        calc_wall, calc_cpu = min(calc)
        count = len(lines)
        print(f"{name}, {count} lines:")
        print(f"  port, 1 thread:          {port_wall:7.3f} s  {count / port_wall:8.0f} units/s"
              f"   processor {port_cpu:7.3f} s")
        print(f"  tavrilo-calc, {arguments.jobs} jobs:    {calc_wall:7.3f} s"
              f"  {count / calc_wall:8.0f} units/s   processor {calc_cpu:7.3f} s")
        print(f"  ratio of rates {port_wall / calc_wall:5.2f}x,"
              f" of processor time per unit {port_cpu / calc_cpu:5.2f}x")
    print(f"load average after: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")


if __name__ == "__main__":
    main()
