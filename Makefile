# Two entry points: `make run` and `make test`.
BUILD ?= build
SAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# Debian packages the build and the tests need: package name, then a file that shows it is present.
# Free Pascal comes as the bare compiler and its sources (Free Vision is built from them),
# never as the "fpc" bundle, which would bring a ready-made Free Vision. The sources must
# be those of the installed compiler's version.
FPC_VERSION := $(shell fpc -iV 2>/dev/null)
DEPS := cmake:/usr/bin/cmake ninja-build:/usr/bin/ninja g++:/usr/bin/g++ pkg-config:/usr/bin/pkg-config \
        libncurses-dev:/usr/include/ncursesw/curses.h libgtest-dev:/usr/include/gtest/gtest.h \
        libbenchmark-dev:/usr/include/benchmark/benchmark.h tmux:/usr/bin/tmux clang:/usr/bin/clang++ \
        fp-compiler:/usr/bin/fpc fpc-source:/usr/share/fpcsrc/$(FPC_VERSION)/packages/fv/src/dialogs.pas

.PHONY: run test build configure deps sanitize clean

deps:
	@missing=""; for d in $(DEPS); do pkg=$${d%%:*}; file=$${d#*:}; \
	  [ -e "$$file" ] || missing="$$missing $$pkg"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else echo "Missing packages:$$missing (run as root, or install them with apt-get)"; exit 1; fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program, its help file and the conversion programs beside it; the tests
# are built by `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target talvex talvex-help korvun1 korvun2 lemnax1 lemnax2 lemnaxr korvunr
	./$(BUILD)/talvex $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests once more on a build with AddressSanitizer and UBSan. It is
# made with clang and also holds the fuzz targets, so that `fuzz/run.sh replay`
# (given FUZZ_BUILD_DIR=$(SAN_BUILD)) needs no build of its own.
sanitize: deps
	@grep -qs '^CMAKE_CXX_COMPILER:.*clang' $(SAN_BUILD)/CMakeCache.txt || rm -rf $(SAN_BUILD)
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DTALVEX_SANITIZE=ON -DTALVEX_FUZZ=ON -DTALVEX_FUZZ_COVERAGE=OFF \
	  -DTALVEX_BENCH=OFF >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
