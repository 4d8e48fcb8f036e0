# The two commands of the README: `make test` and `make run`.
# `make bench` builds optimised and runs the benchmarks.

BUILD_TEST  ?= build/test
BUILD_BENCH ?= build/release
JOBS        ?= $(shell nproc)

.PHONY: test run bench deps format clean

deps:
	@scripts/deps.sh

test: deps
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

run: deps
	@echo "make run: the host program that starts the library the way the app does is not built yet;"
	@echo "          nothing runs. Use 'make test' to build and test the library."
	@exit 1

bench: deps
	cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	@for b in $(BUILD_BENCH)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
