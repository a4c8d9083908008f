#!/usr/bin/env python3
"""Kills the headless game with SIGKILL around its saves, again and again, and checks after every kill that
the save (or its backup) loads and that no finished save was lost.

The game plays a scenario that gives it one coin every other frame and autosaves every few seconds of play,
so its coins only grow: a save that loads with fewer coins than a save already finished means progress was
lost. Half of the kills come at a random moment of the run, half as soon as a save is under way (its
temporary file is there); a kill counts as inside the write when a temporary file is left behind.

    scripts/kill-test.py [--game build/dev/pelloran] [--kills 500] [--seed 1]
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SAVE = "sv.data"
BACKUP = "sv.data.bak"
TEMPORARY_FILES = ("sv.data.tmp", "sv.data.bak.tmp")
# Lines the game writes when a save file doesn't load, can't be opened or the backup had to stand in for it.
LOAD_FAILURES = ("Can't deserialize save data", "A save is there but can't be read", "loaded from the backup")
AUTOSAVE_SECONDS = 5
# Frames of play the scenario lasts when no kill stops it, two for each coin.
COINS_PER_RUN = 50000
# Longest a run waits for a save to begin before it is killed anyway.
WAIT_FOR_WRITE_SECONDS = 3.0


def content_ids():
    """The ids of the game configuration and of the soft currency in the shipped content."""
    for path in sorted((ROOT / "content").glob("*.json")):
        document = json.loads(path.read_text())
        for config in document.get("configs", []):
            if config.get("class") == "GameConfig":
                return config["id"], config["softCurrency"]
    sys.exit("kill-test: the shipped content has no GameConfig")


def coins_in(path, currency):
    """The coins of the save at path; None when there is no such file or it isn't a whole save."""
    try:
        player = json.loads(path.read_bytes())
        item = player["inventory"]["items"].get(str(currency))
        return item["amount"] if item else 0.0
    except (OSError, ValueError, KeyError, TypeError, AttributeError):
        return None


class SaveWatcher:
    """Reads every save the game finishes while the harness looks: each one replaces the file whole."""

    def __init__(self, folder, currency):
        self.file = folder / SAVE
        self.currency = currency
        self.seen = None
        self.best = 0.0
        self.torn = 0
        # Saves with fewer coins than one finished before: the game went back to older progress.
        self.older = []

    def look(self):
        try:
            identity = os.stat(self.file).st_ino
        except FileNotFoundError:
            return
        if identity == self.seen:
            return
        self.seen = identity
        coins = coins_in(self.file, self.currency)
        if coins is None:
            if self.file.exists():
                self.torn += 1
            return
        if coins < self.best:
            self.older.append(f"a save with {coins:.0f} coins followed one with {self.best:.0f}")
        # After a loss the game goes on from what it has, and so does the count.
        self.best = coins


def write_inputs(folder, game_config):
    scenario = folder / "coins.txt"
    scenario.write_text("wait intro\n" + "give coins 1\nwait 1\n" * COINS_PER_RUN)
    remote = folder / "remote.json"
    remote.write_text(json.dumps({str(game_config): json.dumps({"autosaveSeconds": AUTOSAVE_SECONDS})}))
    return scenario, remote


def run_and_kill(command, environment, folder, watcher, chance):
    """Starts the game and kills it at a random moment or as a save begins; None when it ended first, else
    the log of the run."""
    log_path = folder.parent / "run.log"
    with open(log_path, "wb") as log:
        game = subprocess.Popen(command, env=environment, stdout=log, stderr=subprocess.STDOUT, cwd=folder.parent)
        aim_at_write = chance.random() < 0.5
        deadline = time.monotonic() + (WAIT_FOR_WRITE_SECONDS if aim_at_write else chance.uniform(0, 0.6))
        while time.monotonic() < deadline and game.poll() is None:
            if aim_at_write and any((folder / name).exists() for name in TEMPORARY_FILES):
                break
            watcher.look()
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
        game.wait()
    return log_path.read_text(errors="replace") if killed else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=str(ROOT / "build/dev/pelloran"))
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)
    game_config, currency = content_ids()
    game = str(Path(options.game).resolve())

    # On the disk of the build, not in memory, so that writing and syncing a save takes its real time.
    work = Path(tempfile.mkdtemp(prefix="kill-test-", dir=ROOT / "build"))
    data = work / "data"
    data.mkdir()
    scenario, remote = write_inputs(work, game_config)
    environment = dict(os.environ, PELLORAN_DATA_DIR=str(data), PELLORAN_SCENARIO=str(scenario),
                       PELLORAN_REMOTE_CONFIG=str(remote))
    environment.pop("PELLORAN_SCREENSHOT", None)

    watcher = SaveWatcher(data, currency)
    kills = inside_write = lost = failed_loads = 0
    problems = []
    try:
        while kills < options.kills:
            output = run_and_kill([game, "--headless"], environment, data, watcher, chance)
            if output is None:
                continue  # the scenario ran out first; the game quit and saved as it should
            kills += 1
            for line in output.splitlines():
                if any(failure in line for failure in LOAD_FAILURES):
                    failed_loads += 1
                    problems.append(f"run {kills}: {line}")
            if any((data / name).exists() for name in TEMPORARY_FILES):
                inside_write += 1
            if not (data / SAVE).exists() and not (data / BACKUP).exists():
                continue  # killed before its first save: there is nothing to lose yet

            saved = coins_in(data / SAVE, currency)
            if saved is None:
                saved = coins_in(data / BACKUP, currency)
                problems.append(f"kill {kills}: {SAVE} doesn't load; its backup has {saved} coins")
            if saved is None or saved < watcher.best:
                lost += 1
                problems.append(f"kill {kills}: {saved} coins on disk, a finished save had {watcher.best:.0f}")
            watcher.best = saved or 0.0
            watcher.look()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    lost += len(watcher.older)
    problems += watcher.older
    print(f"kills: {kills}, inside the write: {inside_write}, saves lost: {lost}, failed loads: {failed_loads}, "
          f"saves read torn: {watcher.torn}, coins at the end: {watcher.best:.0f}")
    for problem in problems[:20]:
        print("  " + problem)
    if lost or failed_loads or watcher.torn:
        return 1
    if inside_write == 0:
        print("kill-test: no kill landed inside a write, so the run proves nothing")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
