#!/usr/bin/env bash
# fuzz.sh [SECONDS] [DRIVER...] — runs each fuzz driver of tests/fuzz/ (every fuzz_*.cpp, or
# the ones named) for SECONDS (600 by default) under libFuzzer with address and
# undefined-behaviour sanitizers, starting from the seeds in tests/fuzz/corpus/NAME/. A crash
# leaves its input in build/fuzz/NAME/ and makes the script fail; turn it into a unit test.
# Not part of `make test`: it takes minutes per driver.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=${BUILD_DIR:-build}/fuzz
mkdir -p "$build"

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: installing clang and its fuzzing runtime"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-dev >/dev/null || exit 1
fi

drivers=("$@")
[ ${#drivers[@]} -eq 0 ] && drivers=($(ls tests/fuzz/fuzz_*.cpp | xargs -n1 basename | sed 's/\.cpp$//'))
portable=$(ls gfx/*.cpp */core/*.cpp)
flags=(-std=c++17 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

# The portable code once, as a library, then each driver against it.
objects="$build/objects"
mkdir -p "$objects"
for src in $portable; do
  obj="$objects/$(echo "$src" | tr / _).o"
  [ "$obj" -nt "$src" ] || clang++ "${flags[@]/-fsanitize=fuzzer,/-fsanitize=fuzzer-no-link,}" -c "$src" -o "$obj" || exit 1
done

failed=0
for name in "${drivers[@]}"; do
  exe="$build/$name.bin"
  clang++ "${flags[@]}" "tests/fuzz/$name.cpp" "$objects"/*.o -lz -lpthread -o "$exe" || exit 1
  work="$build/$name.corpus"
  mkdir -p "$work" "$build/$name"
  seeds="tests/fuzz/corpus/${name#fuzz_}"
  echo "== $name for ${seconds}s"
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/$name/" "$work" $( [ -d "$seeds" ] && echo "$seeds" ) 2> "$build/$name.log"; then
    grep -E "stat::number_of_executed_units|cov:" "$build/$name.log" | tail -2
  else
    echo "$name: a crash, its input is in $build/$name/ (log: $build/$name.log)"
    failed=1
  fi
done
exit $failed
