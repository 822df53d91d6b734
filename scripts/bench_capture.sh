#!/usr/bin/env bash
# bench_capture.sh [RUNS] — what a user waits for, from the Full-capture hotkey to the stored
# file (complete, and decoding to the screen's size), on a headless 1920x1080 screen showing a
# busy deterministic scene; beside it, in the same run and on the same screen, the usual Linux
# screenshot tools (scrot, ImageMagick's import) writing a PNG. Prints medians, file sizes and
# ratios, and the time to the preview window in Ask mode. A measurement, not a test.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${1:-8}
scripts/setup.sh >/dev/null || exit 1
scripts/build.sh >/dev/null || exit 1
for tool in scrot import; do
  command -v $tool >/dev/null || { echo "bench_capture: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

# Inside the wine session: everything below runs against one X server and one Wine prefix.
session() {
  set -uo pipefail
  local results=$1
  wine "$build/win/fixtures/busy_scene.exe" > "$results/scene.out" 2>/dev/null &
  for _ in $(seq 200); do grep -q ready "$results/scene.out" 2>/dev/null && break; sleep 0.1; done

  program_run() {  # FORMAT EXTENSION OUTPUT_MODE LABEL
    local format=$1 ext=$2 output=$3 label=$4
    local dir; dir=$(mktemp -d /tmp/pixmoor-bench.XXXXXX)
    cp "$build/win/Corvane.exe" "$build/win/Kestrix.dll" resources/Camera.wav "$dir/"
    mkdir -p "$dir/images"
    local win_dir="Z:${dir//\//\\}"
    printf '[OutPut]\r\nOutPut=%s\r\nDefaultFormat=%s\r\nImageDir=%s\\images\\\r\nCaptureMouse=0\r\n[Interface]\r\nShowToolsBar=1\r\nPlaySound=0\r\nDelayTimeIndex=0\r\nNotCloseAsk=1\r\n' \
      "$output" "$format" "$win_dir" > "$dir/Config.ini"
    printf '[HotKey]\r\nCount=1\r\nHotKey0=112\r\nCASKey0=0\r\n' > "$dir/HotKey.ini"
    (cd "$dir" && wine Corvane.exe >/dev/null 2>&1) &
    local program=$!
    local args=(file "$win_dir\\images" "$ext" "$runs")
    [ "$output" = 0 ] && args=(ask "$runs")
    local line; line=$(wine "$build/win/fixtures/capture_bench.exe" "${args[@]}" 2>&1 | tr -d '\r' | grep -E '^median|nothing|does not|did not')
    echo "$label $line" >> "$results/table"
    wine "$dir/Corvane.exe" -close >/dev/null 2>&1
    wait "$program" 2>/dev/null
    rm -rf "$dir"
  }

  tool_run() {  # LABEL COMMAND-WITH-FILE...  (the file is the last argument)
    local label=$1; shift
    local file="${*: -1}" times=()
    for _ in $(seq "$runs"); do
      rm -f "$file"
      local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
      times+=("$(( (t1 - t0) / 1000 ))")
    done
    local median; median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}')
    local min max; min=$(printf '%s\n' "${times[@]}" | sort -n | head -1); max=$(printf '%s\n' "${times[@]}" | sort -n | tail -1)
    echo "$label median $median ms min $(awk "BEGIN{printf \"%.1f\", $min/1000}") max $(awk "BEGIN{printf \"%.1f\", $max/1000}") bytes $(stat -c %s "$file")" >> "$results/table"
  }

  program_run 2 .png 2 "corvane-png"
  program_run 0 .bmp 2 "corvane-bmp"
  program_run 1 .jpg 2 "corvane-jpg"
  program_run 2 .png 0 "corvane-ask"
  tool_run scrot scrot -o "$results/scrot.png"
  tool_run import import -window root "$results/import.png"
}
export -f session
export build runs

results=$(mktemp -d /tmp/pixmoor-bench-results.XXXXXX)
PIXMOOR_SCREEN=${PIXMOOR_SCREEN:-1920x1080} scripts/wine_session.sh "$build/wine" bash -c "session $results"

echo "Full capture of a busy ${PIXMOOR_SCREEN:-1920x1080} screen, key press to complete file, $runs runs each:"
printf '%-12s %10s %10s %10s %12s\n' tool median min max bytes
while read -r label _ median _ _ min _ max bytes_word bytes; do
  [ "$bytes_word" = bytes ] || { echo "$label: $median $min $max $bytes"; continue; }
  printf '%-12s %7s ms %7s ms %7s ms %12s\n' "$label" "$median" "$min" "$max" "$bytes"
done < "$results/table"
scrot=$(awk '$1=="scrot" {print $3}' "$results/table")
import_bytes=$(awk '$1=="import" {print $NF}' "$results/table")
awk -v s="$scrot" -v ib="$import_bytes" '$1 ~ /^corvane/ && $3+0 > 0 {
  printf "%-12s %.2fx scrot", $1, $3 / s
  if ($1 == "corvane-png") printf ", file %.2fx import'\''s", $NF / ib
  printf "\n" }' "$results/table"
rm -rf "$results"
