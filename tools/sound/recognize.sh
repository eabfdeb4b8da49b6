#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# What an offline speech recogniser hears in the spoken praise, with the length, peak and clipping
# of each file: a check by numbers that the words come across.
#
#   tools/sound/recognize.sh           the voice files in assets/
#   tools/sound/recognize.sh REV       the same, and beside them the files as committed at REV
#
# Every file is decoded and converted to 16 kHz mono (what the recogniser's model expects), and
# nothing else: "heard" is what it makes of the file as the game plays it, at the file's own level
# and with only the file's own quiet around the words (a plain pass). A single short word sits close to
# the recogniser's decision boundaries, and what it hears shifts with the level and the silence
# around the word, so each file is also tried at peaks of -6, -12 and -18 dBFS with 0.1, 0.3 and
# 0.6 s of silence: "hits" counts the tries that heard exactly the words.
# Needs sox with mp3 support, pocketsphinx and pocketsphinx-en-us.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rev=${1:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

MODEL=/usr/share/pocketsphinx/model/en-us
PADS="0.1 0.3 0.6"
LEVELS="-6 -12 -18"

hear() { # WAV16 -> the words heard
  pocketsphinx_continuous -infile "$1" -hmm "$MODEL/en-us" -lm "$MODEL/en-us.lm.bin" \
    -dict "$MODEL/cmudict-en-us.dict" -logfn /dev/null 2>/dev/null | tr -s ' \n' ' ' | sed 's/ $//'
}

# measure MP3 WORDS -> "heard|hits|seconds|peak_dB|full-scale samples"
measure() {
  local mp3=$1 want pad level heard hits=0 tries=0
  want=$(tr '[:upper:]' '[:lower:]' <<<"$2" | tr -cd 'a-z \n' | tr -s ' ')
  sox -R -V1 "$mp3" -r 16000 -c 1 -b 16 -e signed-integer "$work/16k.wav"
  heard=$(hear "$work/16k.wav")
  for level in $LEVELS; do
    for pad in $PADS; do
      sox -R -V1 "$mp3" -r 16000 -c 1 -b 16 -e signed-integer "$work/16k.wav" gain -n "$level" pad "$pad" "$pad"
      [[ $(hear "$work/16k.wav") == "$want" ]] && hits=$((hits + 1))
      tries=$((tries + 1))
    done
  done
  # Length, peak and the samples at full scale (|x| >= 32767/32768) of the decoded file itself.
  sox -V1 "$mp3" -t dat "$work/samples.dat"
  awk -v heard="$heard" -v hits="$hits" -v n="$tries" '
    /^;/ { next }
    { t = $1; v = $2 < 0 ? -$2 : $2; if (v > peak) peak = v; if (v >= 32767 / 32768) full++ }
    END { printf "%s|%d/%d|%.3f|%.1f|%d\n", (heard == "" ? "(nothing)" : heard), hits, n, t,
          20 * log(peak) / log(10), full }' "$work/samples.dat"
}

header="| line | file | heard now | hits | seconds | peak dBFS | full-scale samples |"
rule="| --- | --- | --- | --- | --- | --- | --- |"
if [[ -n $rev ]]; then
  header="| line | file | heard at $rev | hits | seconds | peak dBFS | full-scale samples | heard now | hits | seconds | peak dBFS | full-scale samples |"
  rule="| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
fi
echo "$header"
echo "$rule"
while read -r file _ words; do
  [[ -z $file || $file == '#'* ]] && continue
  words=${words%%|*} # the words, without the phones said longer or shorter
  words=${words% }
  now=$(measure "$root/assets/$file" "$words")
  row="| $words | \`$file\` |"
  if [[ -n $rev ]]; then
    git -C "$root" show "$rev:assets/$file" >"$work/old.mp3"
    old=$(measure "$work/old.mp3" "$words")
    row+=" ${old//|/ | } |"
  fi
  echo "$row ${now//|/ | } |"
done <"$here/voices.txt"
