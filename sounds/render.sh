#!/usr/bin/env bash
# Renders one score into an Ogg Vorbis sound: our converter writes it as MIDI, fluidsynth plays that with the
# soundfont, and sox cuts it: a loop to exactly one pass, any other sound to where its ringing has died away.
set -euo pipefail
converter=$1 soundfont=$2 score=$3 sound=$4 work=$5

mkdir -p "$(dirname "$sound")" "$(dirname "$work")"
loop_seconds=$("$converter" "$score" "$work.mid")
fluidsynth -n -i -q -g 0.9 -r 44100 -T wav -F "$work.wav" "$soundfont" "$work.mid"
if [ -n "$loop_seconds" ]; then
    sox "$work.wav" "$sound" trim "$loop_seconds" "$loop_seconds"
else
    sox "$work.wav" "$sound" reverse silence 1 0.01 -50d fade t 0.02 reverse
fi
rm -f "$work.wav"
