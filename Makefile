# Two commands for everyday work: `make play` and `make test`. Both install what is missing first.
PRESET ?= release
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps play build test test-debug test-asan bench format clean

deps:
	@tools/install-deps.sh

build/%/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset $*

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	build/$(PRESET)/lanebreaker $(ARGS)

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

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
