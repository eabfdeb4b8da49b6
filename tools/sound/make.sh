#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Makes every sound of the game into assets/: the effects of effects.txt, the spoken praise of
# voices.txt and the background tune of tune.txt, then writes their loudness to levels.txt.
# The same sources give byte-identical files on every run (sox -R: repeatable noise and dither).
# Needs sox with mp3 support, lame, festival with its US English HTS voice and hts_engine
# (README.md beside this file lists the packages).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/assets
work=$(mktemp -d)
trap '[[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"' EXIT
mkdir -p "$out"

RATE=44100
SOX=(sox -R -V1)                      # repeatable noise and dither, errors only
FLOAT=(-e floating-point -b 32)       # intermediate files keep full precision
LAME=(lame --silent -m m -b 96)       # mono, 96 kbit/s constant: small and clean enough
# The praise voice: festival reads the words and works out the phones and their context, then
# hts_engine speaks them with the statistical (HTS) model of a US English female voice. festival's
# own HTS step is not used for the sound: it takes only the model and the speed, and writes its
# 16-bit wave without headroom, so a loud line like "Oh wow!" comes out clipped.
VOICE=cmu_us_slt_arctic_hts           # festival's name of the voice
VOICE_MODEL=/usr/share/festival/voices/us/$VOICE/hts/$VOICE.htsvoice
VOICE_PITCH=3                         # half-tones up: brighter, friendlier (median about 170 -> 200 Hz)
VOICE_WARP=0.47                       # frequency warping, the model's own is 0.45: a slightly shorter
                                      # vocal tract, so a younger, lighter timbre
VOICE_SPEED=0.8                       # speech rate: the words last 25 % longer, easy for children to follow
                                      # (and "Pretty!" comes across whole: at 0.85 its "pr" is
                                      # heard as "cr")
VOICE_MELODY=1.3                      # weight of the pitch variance, 1 is the model's: a livelier tune
VOICE_HEADROOM=-8                     # dB: hts_engine writes 16 bits, the open vowels need the room
# A gentle EQ: rumble out, a little warmth at 220 Hz, a little presence at 3.2 kHz, the vocoder's
# buzz above 11 kHz softened. The line is then brought to -1 dB and the compressor only touches
# its loudest 15 dB (2:1), so quiet consonants and breath are not lifted.
VOICE_EQ=(highpass 90 bass +2 220 equalizer 3200 1.5q +2 lowpass 11000)
VOICE_COMPAND=(compand "0.003,0.08" "6:-70,-70,-15,-15,0,-7.5" 0 -70 0.003)
LOOP_EDGE=0.005                       # seconds of fade at both ends of a looping sound (see README)
LOOP_XFADE=0.25                       # seconds of an effect loop's tail cross-faded into its start
MUSIC_PEAK=-16                        # the tune stays well below the effects
MUSIC_REVERB=(reverb 30 60 60 100 10 -4)

# encode WAV PEAK_dB FILE [EFFECTS...]: level the sound to PEAK_dB, apply EFFECTS, write 16-bit
# and encode it as assets/FILE.
encode() {
  local wav=$1 peak=$2 file=$3
  shift 3
  "${SOX[@]}" "$wav" -b 16 -e signed-integer "$work/final.wav" gain -n "$peak" "$@"
  "${LAME[@]}" "$work/final.wav" "$out/$file"
}

# ---- effects -------------------------------------------------------------------------------
effect_name="" effect_peak="" effect_loop="" effect_layers=()

build_effect() {
  local i=0 layer off gain fx mix=() file=$effect_name
  for layer in "${effect_layers[@]}"; do
    read -r off gain fx <<<"$layer"
    # fx is a list of sox arguments from the table, split on purpose
    # shellcheck disable=SC2086
    "${SOX[@]}" -r $RATE -c 1 -n "${FLOAT[@]}" "$work/layer$i.wav" $fx pad "$off" vol "$gain" dB
    mix+=(-v 1 "$work/layer$i.wav")
    i=$((i + 1))
  done
  if ((i == 1)); then
    cp "$work/layer0.wav" "$work/mix.wav"
  else
    "${SOX[@]}" -m "${mix[@]}" "${FLOAT[@]}" "$work/mix.wav"
  fi
  if [[ -n $effect_loop ]]; then
    if ! awk -v have="$(soxi -D "$work/mix.wav")" -v need="$effect_loop" -v x="$LOOP_XFADE" \
         'BEGIN { exit !(have >= need + x - 1e-6) }'; then
      echo "effects.txt: the layers of $file must last $effect_loop + $LOOP_XFADE s" >&2; exit 1
    fi
    # The layers ran LOOP_XFADE past the loop; lay that tail over the start, fading it out while
    # the start fades in (complementary raised-cosine curves, so periodic partials stay level).
    "${SOX[@]}" "$work/mix.wav" "$work/head.wav" trim 0 "$effect_loop" fade h "$LOOP_XFADE"
    "${SOX[@]}" "$work/mix.wav" "$work/tail.wav" trim "$effect_loop" "$LOOP_XFADE" \
      fade h 0 "$LOOP_XFADE" "$LOOP_XFADE"
    "${SOX[@]}" -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/mix.wav"
    encode "$work/mix.wav" "$effect_peak" "$file" fade h "$LOOP_EDGE" -0 "$LOOP_EDGE"
  else
    encode "$work/mix.wav" "$effect_peak" "$file"
  fi
}

make_effects() {
  local line _ kw
  while IFS= read -r line; do
    [[ -z ${line// /} || $line == '#'* ]] && continue
    if [[ $line == '='* ]]; then
      [[ -n $effect_name ]] && build_effect
      kw="" effect_loop=""
      read -r _ effect_name effect_peak kw effect_loop <<<"$line"
      [[ -z $kw || $kw == loop ]] || { echo "effects.txt: unknown option '$kw'" >&2; exit 1; }
      effect_layers=()
    else
      effect_layers+=("$line")
    fi
  done <"$here/effects.txt"
  [[ -n $effect_name ]] && build_effect
}

# ---- voices --------------------------------------------------------------------------------
# say WORDS [PHONE FACTOR ...]: festival turns the words into phone labels with their context
# ($work/said.lab); its own waveform is not used. HOME points at the work folder, so no personal festival setup
# changes the result.
say() {
  local text=${1//\\/\\\\}
  text=${text//\"/\\\"}
  cat >"$work/say.scm" <<SCHEME
(voice_$VOICE)
(set! utt (utt.synth (Utterance Text "$text")))
(hts_dump_feats utt hts_feats_list "$work/said.lab")
SCHEME
  HOME=$work festival --batch "$work/say.scm"
  hts_engine -m "$VOICE_MODEL" -g "$VOICE_HEADROOM" -fm "$VOICE_PITCH" -a "$VOICE_WARP" \
    -r "$VOICE_SPEED" -jf "$VOICE_MELODY" -od "$work/said.times" -ow "$work/said.wav" "$work/said.lab"
  [[ -n ${2:-} ]] || return 0
  # Phones of the line said longer or shorter (pairs "PHONE FACTOR"): the voice's own timing,
  # which hts_engine has just written, with those phones' lengths scaled (on its 5 ms frames),
  # spoken again to that timing.
  awk -v scale="$2" 'BEGIN { n = split(scale, f, " "); for (i = 1; i < n; i += 2) k[f[i]] = f[i + 1] }
    { split($3, a, "[-+]"); d = $2 - $1; if (a[2] in k) d = int(d * k[a[2]] / 50000 + 0.5) * 50000
      printf "%d %d %s\n", t, t + d, $3; t += d }' "$work/said.times" >"$work/said.timed.lab"
  hts_engine -m "$VOICE_MODEL" -g "$VOICE_HEADROOM" -fm "$VOICE_PITCH" -a "$VOICE_WARP" \
    -jf "$VOICE_MELODY" -vp -od "$work/said.times" -ow "$work/said.wav" "$work/said.timed.lab"
}

make_voices() {
  local file peak words phones top start end
  [[ -f $VOICE_MODEL ]] || { echo "sound: no voice model $VOICE_MODEL (festvox-us-slt-hts)" >&2; exit 1; }
  while read -r file peak words; do
    [[ -z $file || $file == '#'* ]] && continue
    phones=""
    if [[ $words == *'|'* ]]; then
      phones=${words#*|} words=${words%%|*}
      words=${words% }
    fi
    say "$words" "$phones"
    top=$(sox "$work/said.wav" -n stat 2>&1 | awk '/^Maximum amplitude/ {hi = $3} /^Minimum amplitude/ {lo = -$3}
                                                  END {print (hi > lo ? hi : lo)}')
    if awk -v t="$top" 'BEGIN { exit !(t > 0.95) }'; then
      echo "voices.txt: '$words' comes out of hts_engine at $top of full scale; lower VOICE_HEADROOM" >&2
      exit 1
    fi
    # The words lie between the pauses that open and close the timed labels (100 ns units); keep
    # 30 ms of the quiet before them and 60 ms after, as a breath of silence at both ends.
    read -r start end < <(awk '{ s[NR] = $1; e[NR] = $2; p[NR] = $3 }
      END {
        if (p[1] !~ /-pau\+/ || p[NR] !~ /-pau\+/) exit 1
        a = e[1] / 1e7 - 0.03; if (a < 0) a = 0
        print a, s[NR] / 1e7 + 0.06
      }' "$work/said.times") || { echo "voices.txt: no pauses around '$words'" >&2; exit 1; }
    "${SOX[@]}" "$work/said.wav" -r $RATE "${FLOAT[@]}" "$work/voice.wav" trim "$start" ="$end" \
      "${VOICE_EQ[@]}" gain -n -1 "${VOICE_COMPAND[@]}" fade h 0.005 -0 0.02
    encode "$work/voice.wav" "$peak" "$file"
  done <"$here/voices.txt"
}

# ---- background tune -----------------------------------------------------------------------
declare -A voice_gain voice_wave voice_fx voice_notes drum_fx
voice_order=()
unit="" # samples in one eighth note

render_note() { # VOICE TOKEN -> prints the file of that note, rendering it once
  local v=$1 tok=$2 pitch len d f tones="" n first=1
  f="$work/note_${v}_${tok//[:+#]/_}.wav"
  [[ -e $f ]] && { echo "$f"; return; }
  pitch=${tok%%:*} len=${tok##*:}
  d="$((len * unit))s"
  if [[ $pitch == r ]]; then
    "${SOX[@]}" -r $RATE -c 1 -n "${FLOAT[@]}" "$f" trim 0 "$d"
  elif [[ ${voice_wave[$v]} == - ]]; then
    [[ -n ${drum_fx[$pitch]:-} ]] || { echo "tune.txt: no drum '$pitch'" >&2; exit 1; }
    # shellcheck disable=SC2086
    "${SOX[@]}" -r $RATE -c 1 -n "${FLOAT[@]}" "$f" ${drum_fx[$pitch]} pad 0 "$d" trim 0 "$d"
  else
    for n in ${pitch//+/ }; do
      if ((first)); then tones="${voice_wave[$v]} $n"; first=0
      else tones+=" ${voice_wave[$v]} mix $n"; fi
    done
    local fx=${voice_fx[$v]//\{d\}/$d}
    # shellcheck disable=SC2086
    "${SOX[@]}" -r $RATE -c 1 -n "${FLOAT[@]}" "$f" synth "$d" $tones $fx trim 0 "$d"
  fi
  echo "$f"
}

make_tune() {
  local line key rest name gain wave fx v tok files len total="" mix=()
  while IFS= read -r line; do
    [[ -z ${line// /} || $line == '#'* ]] && continue
    read -r key rest <<<"$line"
    case $key in
      tempo) unit=$((RATE * 60 / (2 * rest)))
             ((unit * 2 * rest == RATE * 60)) || { echo "tune.txt: tempo $rest splits samples" >&2; exit 1; } ;;
      voice) read -r name gain wave fx <<<"$rest"
             voice_gain[$name]=$gain voice_wave[$name]=$wave voice_fx[$name]=$fx
             voice_notes[$name]="" voice_order+=("$name") ;;
      drum)  read -r name fx <<<"$rest"; drum_fx[$name]=$fx ;;
      *:)    v=${key%:}
             [[ -n ${voice_wave[$v]:-} ]] || { echo "tune.txt: no voice '$v'" >&2; exit 1; }
             voice_notes[$v]+=" $rest" ;;
      *)     echo "tune.txt: cannot read '$line'" >&2; exit 1 ;;
    esac
  done <"$here/tune.txt"

  for v in "${voice_order[@]}"; do
    files=() len=0
    for tok in ${voice_notes[$v]}; do
      files+=("$(render_note "$v" "$tok")")
      len=$((len + ${tok##*:}))
    done
    [[ -z $total ]] && total=$len
    ((len == total)) || { echo "tune.txt: voice $v lasts $len eighths, not $total" >&2; exit 1; }
    "${SOX[@]}" "${files[@]}" "$work/voice_$v.wav" vol "${voice_gain[$v]}" dB
    mix+=(-v 1 "$work/voice_$v.wav")
  done
  "${SOX[@]}" -m "${mix[@]}" "${FLOAT[@]}" "$work/tune.wav"

  # Play the tune twice through the room echo and keep the second time: its start then carries the
  # echo of its own end, exactly as when the game loops it, so end and start join sample for sample.
  local loop="$((total * unit))s"
  "${SOX[@]}" "$work/tune.wav" "$work/tune.wav" "${FLOAT[@]}" "$work/twice.wav" "${MUSIC_REVERB[@]}"
  "${SOX[@]}" "$work/twice.wav" "$work/loop.wav" trim "$loop" "$loop"
  encode "$work/loop.wav" "$MUSIC_PEAK" icecream.mp3 fade h "$LOOP_EDGE" -0 "$LOOP_EDGE"
}

# ---- loudness report -----------------------------------------------------------------------
write_levels() {
  local f stat len peak rms
  {
    echo "# Loudness of every sound, measured on the decoded MP3 with: sox FILE -n stat"
    echo "# Written by tools/sound/make.sh. Peak and RMS are of the whole file (dB re full scale)."
    echo "# Lengths include about 50 ms of MP3 encoder delay and padding, which gapless decoders drop."
    printf '%-22s %9s %10s %9s %10s %9s %8s\n' file seconds peak peak_dB rms rms_dB bytes
    for f in $(sed -n 's/^= *\([^ ]*\).*/\1/p' "$here/effects.txt"; awk '!/^#/ && NF {print $1}' "$here/voices.txt"; echo icecream.mp3); do
      stat=$(sox "$out/$f" -n stat 2>&1)
      len=$(awk '/^Length/ {print $3}' <<<"$stat")
      # the peak is the larger of the highest and the (negated) lowest sample
      peak=$(awk '/^Maximum amplitude/ {hi = $3} /^Minimum amplitude/ {lo = -$3}
                  END {print (hi > lo ? hi : lo)}' <<<"$stat")
      rms=$(awk '/^RMS +amplitude/ {print $3}' <<<"$stat")
      awk -v f="$f" -v len="$len" -v p="$peak" -v r="$rms" -v b="$(stat -c %s "$out/$f")" \
        'BEGIN { printf "%-22s %9.3f %10.6f %9.1f %10.6f %9.1f %8d\n", f, len, p, 20*log(p)/log(10), r, 20*log(r)/log(10), b }'
    done
  } >"$here/levels.txt"
}

# ---- checks --------------------------------------------------------------------------------
# The game loads exactly these names; each must be 44.1 kHz, clear of clipping, the tune at least
# 30 s long and quieter (RMS) than every effect.
GAME_SOUNDS="Perfect.mp3 camera_click.mp3 chack.mp3 click.mp3 egg.mp3 flavoreadd.mp3 icecream.mp3
  icecream_making.mp3 milk_add.mp3 ohwow.mp3 play_btn.mp3 pretty.mp3 suger_add.mp3 switch.mp3
  tap_sound.mp3 texture_change.mp3 touch.mp3 well_done.mp3"

check_sounds() {
  local f problems=0 made
  made=$(awk '!/^#/ && $1 != "file" {print $1}' "$here/levels.txt" | sort)
  if [[ $made != "$(tr -s ' \n' '\n' <<<"$GAME_SOUNDS" | sed '/^$/d' | sort)" ]]; then
    echo "sound: the tables make other files than the game loads" >&2; problems=1
  fi
  for f in $GAME_SOUNDS; do
    [[ $(soxi -r "$out/$f") == "$RATE" ]] || { echo "sound: $f is not $RATE Hz" >&2; problems=1; }
  done
  awk '!/^#/ && $1 != "file" {
         if ($4 > -1) { print "sound: " $1 " peaks at " $4 " dBFS" > "/dev/stderr"; bad = 1 }
         if ($1 == "icecream.mp3") { music = $6; if ($2 < 30) { print "sound: the tune lasts " $2 " s" > "/dev/stderr"; bad = 1 } }
         else if (quietest == "" || $6 < quietest) quietest = $6
       }
       END {
         if (music >= quietest) { print "sound: the tune (" music " dB RMS) is not under the effects (" quietest ")" > "/dev/stderr"; bad = 1 }
         exit bad
       }' "$here/levels.txt" || problems=1
  return "$problems"
}

make_effects
make_voices
make_tune
write_levels
check_sounds
echo "sounds written to $out, levels to $here/levels.txt"
