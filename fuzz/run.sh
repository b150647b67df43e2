#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer + UBSan),
# outside the main build, and runs them.
#
#   fuzz/run.sh replay        run every target once over its seed corpus (for CI)
#   fuzz/run.sh fuzz SECONDS  fuzz each target for SECONDS (new inputs go to the build folder)
#   fuzz/run.sh seeds         regenerate the seed corpus in fuzz/corpus/
#
# The build folder is $FUZZ_BUILD_DIR, by default build-fuzz/ at the top of the tree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
cxx="${CXX_FUZZ:-clang++}"
targets=(get resfile)

lib_sources=("$root"/src/tv/collections/*.cpp "$root"/src/tv/stream/*.cpp "$here/fuzztypes.cpp")
flags=(-std=c++20 -g -O1 -Wall -Wextra -fno-omit-frame-pointer -I"$root/src" -I"$here")
san=(-fsanitize=address,undefined -fno-sanitize-recover=undefined)

# Compiles one source into build/obj (all compiles run in parallel); prints the object's path.
object_of() {
    local src="$1"
    echo "$out/obj/$(basename "${src%.cpp}").o"
}

build() {
    mkdir -p "$out/obj"
    local pids=() src
    for src in "${lib_sources[@]}" "${targets[@]/%/_fuzzer.cpp}"; do
        [[ "$src" = /* ]] || src="$here/$src"
        "$cxx" "${flags[@]}" "${san[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$(object_of "$src")" &
        pids+=($!)
    done
    local pid failed=0
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    [ "$failed" = 0 ] || { echo "fuzz build failed" >&2; exit 1; }
    local lib_objects=() t
    for src in "${lib_sources[@]}"; do lib_objects+=("$(object_of "$src")"); done
    for t in "${targets[@]}"; do
        "$cxx" "${san[@]}" -fsanitize=fuzzer "$out/obj/${t}_fuzzer.o" "${lib_objects[@]}" -o "$out/${t}_fuzzer"
    done
}

case "${1:-replay}" in
replay)
    build
    for t in "${targets[@]}"; do
        "$out/${t}_fuzzer" -runs=0 "$here/corpus/$t"
    done
    echo "fuzz replay: ${#targets[@]} targets passed over their seed corpus"
    ;;
fuzz)
    seconds="${2:?usage: $0 fuzz SECONDS}"
    build
    for t in "${targets[@]}"; do
        mkdir -p "$out/corpus-$t"
        "$out/${t}_fuzzer" -max_total_time="$seconds" -max_len=4096 \
            -artifact_prefix="$out/${t}-" "$out/corpus-$t" "$here/corpus/$t"
    done
    ;;
seeds)
    mkdir -p "$out" "$here/corpus/get" "$here/corpus/resfile"
    "$cxx" "${flags[@]}" "$here/make_seeds.cpp" "${lib_sources[@]}" -o "$out/make_seeds"
    "$out/make_seeds" "$here/corpus"
    ;;
*)
    echo "usage: $0 [replay | fuzz SECONDS | seeds]" >&2
    exit 2
    ;;
esac
