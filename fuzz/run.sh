#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer + UBSan) in a
# build folder of their own, and runs them.
#
#   fuzz/run.sh replay        run every target once over its corpus (for CI)
#   fuzz/run.sh fuzz SECONDS  fuzz each target for SECONDS (new inputs go to the build folder)
#   fuzz/run.sh seeds         regenerate the stream and resource-file seeds in fuzz/corpus/
#
# The build folder is $FUZZ_BUILD_DIR, by default build-fuzz/ at the top of the
# tree, made with coverage for fuzzing. A folder already made with the fuzz
# targets (make sanitize's build-asan, without coverage) serves to replay. The
# build runs at most $JOBS compiles at once (default: the number of cores).
#
# Targets and what they read:
#   get         an object stream            resfile     a resource file
#   cppres      a C++ object stream and C++ resource file
#   designfile  a design file: loaded onto the desktop, drawn, merged, edited, saved
#   config      the configuration file      helpfile    a help file, through the help viewer
#   helpsource  the help compiler's source  helpctx     a help-context file (Pascal or C++)
#   picture     the picture validator (picture, NUL, text)
#   script      a script, read and (when it reads) turned into C++ and Pascal by korvun1, korvun2,
#               lemnax1 and lemnax2
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${JOBS:-$(nproc)}"
targets=(get resfile cppres designfile config helpfile helpsource helpctx picture script)

build() {
    if grep -qs '^TALVEX_FUZZ:BOOL=ON' "$out/CMakeCache.txt"; then
        cmake --build "$out" -j "$jobs" --target fuzzers
        return
    fi
    cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
        -DCMAKE_C_COMPILER="${CC_FUZZ:-clang}" -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++}" \
        -DTALVEX_FUZZ=ON -DTALVEX_TESTS=OFF -DTALVEX_BENCH=OFF >/dev/null
    cmake --build "$out" -j "$jobs" --target fuzzers
}

# The corpus folders of a target: its seeds in fuzz/corpus/ and the files the
# tests and the program already have.
corpora() {
    local t="$1"
    [ ! -d "$here/corpus/$t" ] || echo "$here/corpus/$t"
    case "$t" in
    designfile) echo "$root/tests/designfile/repro" ;;
    script) echo "$root/tests/output/scripts"; echo "$root/tests/tools/korvun/scripts"; echo "$root/tests/tools/lemnax/scripts" ;;
    helpsource)
        # Each help source file alone, and all of them as one (their cross
        # references resolve only together).
        echo "$root/help"
        mkdir -p "$out/seeds-helpsource"
        local f
        for f in "$root"/help/*.txt; do
            [ "$(basename "$f")" = CMakeLists.txt ] || cat "$f"
        done > "$out/seeds-helpsource/all.txt"
        echo "$out/seeds-helpsource"
        ;;
    helpfile)
        mkdir -p "$out/seeds-helpfile"
        cp "$out/TALHLP.HLP" "$out/seeds-helpfile/"
        echo "$out/seeds-helpfile"
        ;;
    esac
}

case "${1:-replay}" in
replay)
    build
    for t in "${targets[@]}"; do
        mapfile -t dirs < <(corpora "$t")
        "$out/fuzz/${t}_fuzzer" -runs=0 "${dirs[@]}"
    done
    echo "fuzz replay: ${#targets[@]} targets passed over their corpora"
    ;;
fuzz)
    seconds="${2:?usage: $0 fuzz SECONDS}"
    if grep -qs '^TALVEX_FUZZ_COVERAGE:BOOL=OFF' "$out/CMakeCache.txt"; then
        echo "$out has no coverage for fuzzing: use another FUZZ_BUILD_DIR" >&2
        exit 2
    fi
    build
    for t in "${targets[@]}"; do
        mkdir -p "$out/corpus-$t"
        mapfile -t dirs < <(corpora "$t")
        "$out/fuzz/${t}_fuzzer" -max_total_time="$seconds" -max_len=4096 \
            -artifact_prefix="$out/${t}-" "$out/corpus-$t" "${dirs[@]}"
    done
    ;;
seeds)
    build
    mkdir -p "$here/corpus/get" "$here/corpus/resfile"
    "$out/fuzz/make_seeds" "$here/corpus"
    ;;
*)
    echo "usage: $0 [replay | fuzz SECONDS | seeds]" >&2
    exit 2
    ;;
esac
