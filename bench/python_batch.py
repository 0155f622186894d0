#!/usr/bin/env python3
"""The Python module's figures, measured side by side in one run; not a test: run it by hand.

    PYTHONPATH=build/python python3 bench/python_batch.py rate [--units 20000] [--jobs 1 2]
        [--repeat 3] [--iter] [--refused EVERY]
    PYTHONPATH=build/python python3 bench/python_batch.py memory [--units 1000000]
    PYTHONPATH=build/python python3 bench/python_batch.py interrupt [--refused EVERY]
    PYTHONPATH=build/python python3 bench/python_batch.py dask [--units 20000]

rate: units per second of evaluate_many against tavrilo-calc --batch (--calc, default
build/src/cli/tavrilo-calc) on the same varied units with the same number of threads, wall and
processor time; evaluate_iter instead with --iter. --refused EVERY makes every EVERY-th unit a
refused one whose bound search is slow (about 75 ms), in rate and interrupt (1: all of them).
memory: the peak resident memory of a stream of units through evaluate_iter.
interrupt: how long evaluate_many(jobs=2) takes to raise KeyboardInterrupt after SIGINT, and
evaluate_iter(jobs=1) and (jobs=2).
dask: evaluate_many alone against a LocalCluster of 1 and 2 worker processes.
"""

import argparse
import gc
import itertools
import json
import os
import pathlib
import resource
import signal
import subprocess
import sys
import tempfile
import threading
import time

import tavrilo

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "python"))
from units import varied_units  # noqa: E402


def timed(call):
    """The wall and processor seconds of call(), and what it returned."""
    wall, processor = time.perf_counter(), time.process_time()
    result = call()
    return time.perf_counter() - wall, time.process_time() - processor, result


class CollectorClock:
    """The seconds Python's garbage collector has run since this was made."""

    def __init__(self):
        self.seconds = 0.0
        self._started = 0.0
        gc.callbacks.append(self._tick)

    def _tick(self, phase, _info):
        if phase == "start":
            self._started = time.perf_counter()
        else:
            self.seconds += time.perf_counter() - self._started


# Refused for its thick outer pane; the bound that the refusal names takes a search of a few dozen
# trials, each a full evaluation: about 75 ms.
SLOW_REFUSED = "365.34/18.95Kr90/155.44/11.181Ar90/5.41 --coat 2=0.069"


def units_of(arguments, count):
    """count units, varied ones but for every arguments.refused-th, a slow refused one."""
    units = varied_units(count)
    if arguments.refused:
        slow = tavrilo.parse_notation(SLOW_REFUSED)
        units[arguments.refused - 1::arguments.refused] = [slow] * (count // arguments.refused)
    return units


def rate(arguments):
    units = units_of(arguments, arguments.units)
    call = ((lambda jobs: list(tavrilo.evaluate_iter(units, jobs=jobs))) if arguments.iter
            else (lambda jobs: tavrilo.evaluate_many(units, jobs=jobs)))
    name = "tavrilo.evaluate_iter" if arguments.iter else "tavrilo.evaluate_many"
    with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False) as batch:
        batch.writelines(json.dumps(unit) + "\n" for unit in units)

    def calc(jobs):
        before = os.times()
        wall, _, done = timed(lambda: subprocess.run(
            [arguments.calc, "--batch", batch.name, "--jobs", str(jobs)],
            capture_output=True, text=True, env={**os.environ, "LC_ALL": "C"}, check=False))
        after = os.times()
        cpu = (after.children_user - before.children_user
               + after.children_system - before.children_system)
        lines = [json.loads(line) for line in done.stdout.splitlines()]
        return wall, cpu, [{"error": e["error"]} if "error" in e else e for e in lines]

    # The module's results are the interpreter's objects, which it collects in the caller's
    # thread; the command line's are text, so this share of the module's time has no
    # counterpart there.
    collector = CollectorClock()
    try:
        for jobs in arguments.jobs:
            # Taken in turns and the best of each kept: on a shared machine the load changes
            # from one run to the next.
            # Each run's results are compared with the first and dropped, so that every call
            # starts from the same heap, as a study's first call does: results kept from
            # earlier runs would make each collection longer than the one before.
            runs = {"tavrilo-calc --batch": [], name: []}
            collected = []
            reference = None
            same = True
            for _ in range(arguments.repeat):
                wall, cpu, results = calc(jobs)
                reference = results if reference is None else reference
                runs["tavrilo-calc --batch"].append((wall, cpu))
                del results
                before = collector.seconds
                wall, cpu, results = timed(lambda: call(jobs))
                collected.append(collector.seconds - before)
                runs[name].append((wall, cpu))
                same = same and results == reference
                del results
            print(f"{len(units)} units, {jobs} jobs, best of {arguments.repeat}, "
                  f"results equal: {same}")
            best = {}
            for name, measured in runs.items():
                wall = min(m[0] for m in measured)
                cpu = min(m[1] for m in measured)
                best[name] = wall, cpu
                print(f"  {name:22s} {wall:7.3f} s {len(units) / wall:7.0f} units/s   "
                      f"processor {cpu:7.3f} s")
            del reference
            (calc_wall, calc_cpu), (module_wall, module_cpu) = best.values()
            print(f"  module: {100 * calc_wall / module_wall:.1f} % of the command line's rate, "
                  f"{100 * calc_cpu / module_cpu:.1f} % per processor second; "
                  f"load average {os.getloadavg()[0]:.1f}")
            print(f"  garbage collection in each {name[len('tavrilo.'):]}: "
                  + " ".join(f"{seconds:.3f}" for seconds in collected) + " s")
    finally:
        os.unlink(batch.name)


def memory(arguments):
    # A stream: the units are made as they are read, so only the module's own memory counts.
    def stream():
        while True:
            yield from varied_units(1000, seed=next(seeds))
    seeds = itertools.count()
    units = itertools.islice(stream(), arguments.units)
    start = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    wall, _, count = timed(lambda: sum(1 for _ in tavrilo.evaluate_iter(units, jobs=2)))
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"{count} units through evaluate_iter(jobs=2) in {wall:.1f} s: peak RSS {peak / 1024:.1f} "
          f"MB ({start / 1024:.1f} MB before)")


def interrupt(arguments):
    units = units_of(arguments, 1000) * 500
    calls = {"evaluate_many(jobs=2)": lambda: tavrilo.evaluate_many(units, jobs=2),
             "evaluate_iter(jobs=1)": lambda: list(tavrilo.evaluate_iter(units, jobs=1)),
             "evaluate_iter(jobs=2)": lambda: list(tavrilo.evaluate_iter(units, jobs=2))}
    for name, call in calls.items():
        started = threading.Event()
        sent = []

        def send():
            started.wait()
            time.sleep(5)
            sent.append(time.perf_counter())
            os.kill(os.getpid(), signal.SIGINT)
        threading.Thread(target=send, daemon=True).start()
        try:
            started.set()
            call()
            print(f"{name}: not interrupted")
        except KeyboardInterrupt:
            print(f"{name}: KeyboardInterrupt {1000 * (time.perf_counter() - sent[0]):.0f} ms "
                  f"after SIGINT, 5 s into {len(units)} units")


def dask(arguments):
    import dask.bag
    import distributed
    units = varied_units(arguments.units)
    wall, _, expected = timed(lambda: tavrilo.evaluate_many(units, jobs=1))
    print(f"evaluate_many(jobs=1) alone: {len(units) / wall:7.0f} units/s")
    wall, _, _ = timed(lambda: tavrilo.evaluate_many(units, jobs=2))
    print(f"evaluate_many(jobs=2) alone: {len(units) / wall:7.0f} units/s")
    os.environ["PYTHONPATH"] = os.pathsep.join(p for p in sys.path if p)
    for workers in (1, 2):
        with distributed.LocalCluster(n_workers=workers, threads_per_worker=1,
                                      host="127.0.0.1", dashboard_address="127.0.0.1:0",
                                      worker_dashboard_address="127.0.0.1:0") as cluster, \
                distributed.Client(cluster):
            units_bag = dask.bag.from_sequence(units, npartitions=8 * workers)
            wall, _, results = timed(
                lambda: units_bag.map_partitions(tavrilo.evaluate_many, jobs=1).compute())
            print(f"LocalCluster, {workers} worker processes: {len(units) / wall:7.0f} units/s, "
                  f"results equal: {results == expected}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("figure", choices=["rate", "memory", "interrupt", "dask"])
    parser.add_argument("--units", type=int)
    parser.add_argument("--jobs", type=int, nargs="+", default=[1, 2])
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--calc", default="build/src/cli/tavrilo-calc")
    parser.add_argument("--iter", action="store_true")
    parser.add_argument("--refused", type=int, metavar="EVERY")
    arguments = parser.parse_args()
    if arguments.units is None:
        arguments.units = 1000000 if arguments.figure == "memory" else 20000
    globals()[arguments.figure](arguments)


if __name__ == "__main__":
    main()
