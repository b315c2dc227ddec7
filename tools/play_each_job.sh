#!/bin/sh
# Has the bot play every job of a town on its own, each on a fresh data
# directory where the tutorial is over and the town's other jobs are stored
# as done, so the job is the task bar's first card (a town playing jobs in a
# row brings finished ones back to the top and never reaches the later ones).
# Prints each job's `autoplay:` line and fails when any job did not complete.
# Usage: tools/play_each_job.sh THEME [EXECUTABLE] [ID...]   (default: every job of the town)
set -eu
cd "$(dirname "$0")/.."

theme="$1"
game="${2:-build/release/washtown}"
[ $# -ge 2 ] && shift 2 || shift $#
scene="assets/scenes/GamePlay Theme $theme.json"

# The ids of the town's jobs: every mission but the free roam at position 0.
all_ids=$(python3 -c '
import json, sys
for o in json.load(open(sys.argv[1]))["objects"]:
    for c in o.get("components", []):
        if c["type"] == "Mission" and c["fields"]["missionDetail"]["id"] % 100:
            print(c["fields"]["missionDetail"]["id"])' "$scene")
ids="${*:-$all_ids}"

out=$(mktemp -d)
failed=""
for id in $ids; do
  data="$out/$id"
  mkdir -p "$data"
  # Else the downtown's tutorial begins its first job whatever is asked for.
  "$game" prefs set TutorialCompleted 1 --data-dir "$data" > /dev/null
  for other in $all_ids; do
    [ "$other" = "$id" ] || "$game" prefs set "Level_$other" 1 --data-dir "$data" > /dev/null
  done
  status=0
  "$game" --headless --scene "GamePlay Theme $theme" --autoplay --jobs 1 --data-dir "$data" \
    > "$data/run.out" 2> "$data/run.err" || status=$?
  echo "job $id (exit $status): $(grep '^autoplay:' "$data/run.out" || echo 'no autoplay line')"
  [ "$status" -eq 0 ] || failed="$failed $id"
done
[ -z "$failed" ] || { echo "jobs not completed:$failed (output kept in $out)" >&2; exit 1; }
rm -rf "$out"
