"""The module on a Dask cluster: workers in other processes import it, evaluate_many is the
work of each partition, and the results come back bit for bit as evaluate_many gives them here."""

import os
import sys

import pytest

import tavrilo
from comparison import assert_identical
from units import varied_units

MISSING = "Dask is not installed: apt install python3-dask python3-distributed"
bag = pytest.importorskip("dask.bag", reason=MISSING)
distributed = pytest.importorskip("distributed", reason=MISSING)


@pytest.fixture(scope="module")
def client():
    # The workers start as new interpreters: they find the module where this one does.
    path = os.environ.get("PYTHONPATH")
    os.environ["PYTHONPATH"] = os.pathsep.join(p for p in sys.path if p)
    try:
        # Every part of the cluster on loopback: scheduler, workers and both kinds of dashboard
        # listen on every interface unless told.
        with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                      host="127.0.0.1", dashboard_address="127.0.0.1:0",
                                      worker_dashboard_address="127.0.0.1:0") as cluster:
            with distributed.Client(cluster) as connected:
                yield connected
    finally:
        if path is None:
            del os.environ["PYTHONPATH"]
        else:
            os.environ["PYTHONPATH"] = path
    # Closed: no worker process is left running.
    assert cluster.status.name == "closed"


def test_a_bag_of_units_evaluated_partition_by_partition(client):
    units = varied_units(2000)
    results = bag.from_sequence(units, npartitions=8).map_partitions(
        tavrilo.evaluate_many, jobs=1).compute()
    assert_identical(results, tavrilo.evaluate_many(units))
    assert len(client.scheduler_info()["workers"]) == 2


def test_evaluate_and_its_refusals_travel_to_the_workers(client):
    units = varied_units(20) + ["6/12Q/6"]
    futures = client.map(tavrilo.evaluate, units)
    assert_identical(client.gather(futures[:-1]), tavrilo.evaluate_many(units[:-1]))
    with pytest.raises(tavrilo.UnitError, match="Q"):
        futures[-1].result()


def test_the_cluster_listens_on_loopback_only(client):
    psutil = pytest.importorskip("psutil", reason=MISSING)
    ours = psutil.Process()
    listening = [(process.pid, connection.laddr)
                 for process in [ours] + ours.children(recursive=True)
                 for connection in process.connections(kind="inet")
                 if connection.status == psutil.CONN_LISTEN]
    assert len({pid for pid, _ in listening}) >= 3, listening  # scheduler's process and two workers
    assert all(address.ip == "127.0.0.1" for _, address in listening), listening
