# SPDX-License-Identifier: GPL-3.0-or-later
# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps build run test bench package storm clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zelgarin

# Tests run headless, built with AddressSanitizer (leaks checked too) and
# UndefinedBehaviorSanitizer.
test: deps
	cmake -S . -B $(TEST_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DZELGARIN_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A long random-event storm under the sanitizers, on a new seed unless one is
# given: make storm STORM_EVENTS=500000 STORM_SEED=1234
STORM_EVENTS ?= 200000
STORM_SEED   ?= random
storm: deps
	cmake -S . -B $(TEST_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DZELGARIN_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target tst_storm
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=abort_on_error=1 \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ZELGARIN_STORM_EVENTS=$(STORM_EVENTS) ZELGARIN_STORM_SEED=$(STORM_SEED) ./tests/tst_storm

bench: deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench
	cd $(BENCH_BUILD) && ./bench/zelgarin_decimal_bench && QT_QPA_PLATFORM=offscreen ./bench/zelgarin_bench

# The Debian package, from the release build: $(BUILD)/zelgarin_<version>_<arch>.deb
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD)
