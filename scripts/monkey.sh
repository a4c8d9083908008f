#!/bin/bash
# A seeded monkey run: random taps, swipes, holds, pinches and back actions sent into the game's window
# under a virtual display, as SDL input events, for a few minutes on a new game. Passes when the game exits
# cleanly, logs no error and comes back to its main screen by back actions alone.
#
#   scripts/monkey.sh [--seed N] [--seconds S] [--inputs N] [--save FILE] [PROGRAM]
#
# MONKEY_SEED, MONKEY_SECONDS (default 180), MONKEY_INPUTS and MONKEY_SAVE do the same; without a seed one is
# drawn and printed. A save (such as the simulator's --write-save) starts the run from that player instead of
# a new game. The log and the shots (one every half minute and one at the end) go to build/monkey/seed-N/.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$root/build/dev/pelloran"
seed="${MONKEY_SEED:-}"
seconds="${MONKEY_SECONDS:-180}"
inputs="${MONKEY_INPUTS:-}"
save="${MONKEY_SAVE:-}"
while [ $# -gt 0 ]; do
    case "$1" in
        --seed) seed="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --inputs) inputs="$2"; shift 2 ;;
        --save) save="$2"; shift 2 ;;
        -*) echo "monkey: unknown option '$1'" >&2; exit 2 ;;
        *) program="$1"; shift ;;
    esac
done
[ -n "$seed" ] || seed=$(( (RANDOM << 15) | RANDOM ))
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then echo "monkey: --seconds needs a whole number above 0" >&2; exit 2; fi
if [ -n "$save" ] && [ ! -f "$save" ]; then echo "monkey: there is no save file '$save'" >&2; exit 2; fi

# As for the screenshots: the window takes nine tenths of this desktop's height, a phone's 720 × 1280.
screen="810x1423x24"
# The intro before the first input and the back actions after the last fit in this many more frames; a run
# that hangs stops there without its report.
frame_limit=$(( seconds * 60 + 3600 ))

out="$root/build/monkey/seed-$seed"
rm -rf "$out"
mkdir -p "$out"
log="$out/game.log"
data="$(mktemp -d)"
[ -z "$save" ] || cp "$save" "$data/sv.data"
echo "monkey: seed $seed, $seconds s${inputs:+, at most $inputs inputs}${save:+, from $save}; log and shots in $out"
xvfb-run -a -s "-screen 0 $screen" \
    env PELLORAN_DATA_DIR="$data" PELLORAN_SCREENSHOT="$out" SDL_AUDIODRIVER=dummy \
    PELLORAN_MONKEY_SEED="$seed" PELLORAN_MONKEY_SECONDS="$seconds" PELLORAN_MONKEY_INPUTS="$inputs" \
    "$program" --frames "$frame_limit" >"$log" 2>&1
status=$?
rm -rf "$data"

failures=()
if [ $status -ne 0 ]; then
    if [ $status -gt 128 ]; then
        failures+=("the game died of signal $((status - 128))")
    else
        failures+=("the game exited with status $status")
    fi
fi
errors=$(grep -c '^\[error\]' "$log")
if [ "$errors" -gt 0 ]; then
    failures+=("$errors error lines in the log")
    grep '^\[error\]' "$log" | sort | uniq -c | sort -rn | head -20
fi
warnings=$(grep -c '^\[warning\]' "$log")
[ "$warnings" -eq 0 ] || echo "monkey: $warnings warning lines in the log ($log)"

report=$(grep '^\[info\] \[Monkey\] Seed .* sent ' "$log" | sed 's/^\[info\] \[Monkey\] //')
if [ -n "$report" ]; then
    echo "monkey: $report"
else
    failures+=("the run did not finish (no report in the log)")
fi
ending=$(grep '^\[info\] \[Monkey\] \(The main screen is back\|After .* still covered by\)' "$log" |
    sed 's/^\[info\] \[Monkey\] //')
[ -z "$ending" ] || echo "monkey: $ending"
if [ -n "$report" ] && [[ "$ending" != "The main screen is back"* ]]; then
    failures+=("back actions did not bring the main screen back")
fi

if [ ${#failures[@]} -eq 0 ]; then
    echo "monkey: PASS (seed $seed)"
    exit 0
fi
reasons=$(printf '%s; ' "${failures[@]}")
echo "monkey: FAIL (seed $seed): ${reasons%; }"
exit 1
