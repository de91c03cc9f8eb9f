# Two commands for everyday work: `make play` and `make test`. Both install what is missing first.
PRESET ?= release
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: deps play build install test test-debug test-asan bench soak fuzz check format clean docs-pictures

deps:
	@tools/install-deps.sh

build/%/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset $*

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game itself, not the tests and benchmarks, so the first `make play` is quick.
play: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS) --target lanebreaker
	build/$(PRESET)/lanebreaker $(ARGS)

# bin/lanebreaker, share/lanebreaker/assets, share/applications, share/icons under PREFIX.
# Building the game needs neither the tests nor their packages, so they are left out here.
install:
	@tools/install-deps.sh --build
	cmake --preset $(PRESET) -DBUILD_TESTING=OFF >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)
	cmake --install build/$(PRESET) --prefix $(PREFIX)

test: test-debug test-asan

test-debug: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench_*; do echo "== $$b"; $$b $(ARGS) || exit 1; done

# 200 autoplayed matches under the sanitizers, then 50 kills of a running game with the store
# checked after each (SOAK_MATCHES and KILLS to change the counts).
SOAK_MATCHES ?= 200
KILLS ?= 50
soak: deps
	JOBS=$(JOBS) tools/soak.sh $(SOAK_MATCHES)
	JOBS=$(JOBS) tools/kill-test.sh $(KILLS)

# The fuzz targets of every reader of outside input (clang's libFuzzer, installed if missing),
# FUZZ_SECONDS each (60 by default), FUZZ_TARGETS="prefs app_replay" for only some; fails on any
# crash, hang or sanitizer report. Not part of `make test`: it takes minutes.
fuzz:
	JOBS=$(JOBS) tools/fuzz.sh

# Every picture of docs/ and the README, made again from fixed seeds and progress files.
docs-pictures: build
	JOBS=$(JOBS) tools/docs-pictures.sh docs

# Formatting and include rules, as CI checks them before the tests.
check: deps
	tools/check.sh

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
