#!/usr/bin/python3
"""Packs the sample and its update, and runs it between its two servers. ./dev run, tour and soak call this."""

import argparse
import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

SAMPLE = Path(__file__).parent


def pack(nox, out):
    """Version 2 is version 1 with the files of update/ laid over it."""
    subprocess.run([nox, "pack", SAMPLE / "game", out / "version1"], check=True)
    with tempfile.TemporaryDirectory() as source:
        for layer in "game", "update":
            shutil.copytree(SAMPLE / layer, source, dirs_exist_ok=True)
        subprocess.run([nox, "pack", source, out / "version2"], check=True)


@contextlib.contextmanager
def running(command, **pipes):
    """A process that does not outlive the block."""
    with subprocess.Popen(command, text=True, errors="replace", **pipes) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def server(script, *arguments):
    """Runs a server on a free port, and gives its address."""
    command = [sys.executable, SAMPLE / "server" / script, "0", *arguments]
    with running(command, stdout=subprocess.PIPE) as process:
        greeting = process.stdout.readline() or sys.exit(f"{script} did not start")
        yield "127.0.0.1:" + greeting.split()[-1]


def emptied(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    return folder


def play(command, out):
    # The settings stay, but each run starts on version 1, so that there is an update to fetch.
    emptied(out / "data/hot")
    with running([*command, "--data", out / "data"]) as game:
        return game.wait()


def tour(command, out, rounds):
    """Shows what the tour says, and stops at the first error line. The whole log goes to a file."""
    os.environ.update(SAMPLE_TOUR=str(emptied(out / "screenshots")), SAMPLE_ROUNDS=str(rounds))
    # The allocator's caches, and the pictures that Mesa's drawing threads hold on to, would blur the heap's size.
    os.environ.update(GLIBC_TUNABLES="glibc.malloc.tcache_count=0", LP_NUM_THREADS="0")
    command = [*command, "--headless", "--data", emptied(out / "tour-data")]
    has_failed = has_ended = False
    with running(command, stderr=subprocess.PIPE) as game, open(out / "tour.log", "w") as log:
        for line in game.stderr:
            log.write(line)
            if line.startswith("[info] tour: ") or not line.startswith(("[info] ", "[warning] ")):
                print(line, end="", flush=True)
            has_ended |= line == "[info] tour: the end\n"
            if line.startswith("[error] ") and not has_failed:
                has_failed = True
                game.terminate()
        has_failed |= game.wait() != 0
    print(f"The screenshots are in {out / 'screenshots'}", flush=True)
    return f"The tour failed: see {log.name}" if has_failed or not has_ended else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, epilog='Other options go to "nox run".', allow_abbrev=False)
    parser.add_argument("nox", help="the executable")
    parser.add_argument("out", type=Path, help="the folder to work in")
    parser.add_argument("--tour", type=int, metavar="ROUNDS", help="go through every screen headless")
    options, others = parser.parse_known_args()
    out = options.out

    pack(options.nox, out)
    pace = "0" if options.tour else "1"
    with server("update_server.py", out / "version2/server", "--seconds", pace) as updates:
        with server("game_server.py") as game:
            os.environ.update(SAMPLE_UPDATE_SERVER=f"http://{updates}", SAMPLE_GAME_SERVER=f"ws://{game}",
                              no_proxy="127.0.0.1")
            command = [options.nox, "run", out / "version1/game", *others]
            return tour(command, out, options.tour) if options.tour else play(command, out)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    try:
        sys.exit(main())
    except subprocess.CalledProcessError as failure:
        sys.exit(failure.returncode)
    except KeyboardInterrupt:
        sys.exit(130)
