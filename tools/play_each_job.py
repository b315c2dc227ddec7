#!/usr/bin/env python3
"""Has the bot play every job of a town on its own, each on a fresh data directory
where the tutorial is over and the town's other jobs are done, so the task bar's
first card is that job. Prints each job's autoplay line; exits 1 when one is not complete.

Run from the repository root:
    tools/play_each_job.py THEME [ID...] [--game EXECUTABLE] [--parallel N]
e.g. tools/play_each_job.py 1 --game build/release/washtown (release plays several times faster than debug).
"""
import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def job_ids(theme):
    path = Path(f"assets/scenes/GamePlay Theme {theme}.json")
    if not path.is_file():
        sys.exit(f"no town {path} (run from the repository root)")
    scene = json.loads(path.read_text(encoding="utf-8"))
    ids = []
    for obj in scene["objects"]:
        for component in obj.get("components", []):
            if component["type"] == "Mission":
                mid = component.get("fields", {}).get("missionDetail", {}).get("id", 0)
                if mid:  # position 0 is free roaming, no job
                    ids.append(mid)
    return ids


def play(game, theme, job, every):
    """Plays one job; a failed job's data directory, with the game's log in it, is kept."""
    data = tempfile.mkdtemp(prefix=f"washtown-job-{job}-")

    def prefs(key):
        subprocess.run([game, "prefs", "set", key, "1", "--data-dir", data], check=True, capture_output=True)
    prefs("TutorialCompleted")
    for other in every:
        if other != job:
            prefs(f"Level_{other}")
    run = subprocess.run([game, "--headless", "--scene", f"GamePlay Theme {theme}", "--autoplay", "--jobs", "1",
                          "--data-dir", data], capture_output=True, text=True)
    lines = [line for line in run.stdout.splitlines() if line.startswith("autoplay:")]
    line = f"{job}: " + (lines[-1] if lines else f"no autoplay line (exit {run.returncode})")
    if run.returncode == 0:
        shutil.rmtree(data)
    else:
        line += f" [data kept in {data}]"
    return run.returncode == 0, line


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("theme", type=int)
    parser.add_argument("ids", type=int, nargs="*", help="the jobs to play (default: every job of the town)")
    parser.add_argument("--game", default="build/release/washtown")
    parser.add_argument("--parallel", type=int, default=3)
    args = parser.parse_args()
    every = job_ids(args.theme)
    unknown = sorted(set(args.ids) - set(every))
    if unknown:
        sys.exit(f"theme {args.theme} has no job {', '.join(map(str, unknown))} (it has {', '.join(map(str, every))})")
    with ThreadPoolExecutor(max_workers=max(args.parallel, 1)) as pool:
        results = list(pool.map(lambda job: play(args.game, args.theme, job, every), args.ids or every))
    for _, line in results:
        print(line)
    sys.exit(0 if all(done for done, _ in results) else 1)


if __name__ == "__main__":
    main()
