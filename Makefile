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

# Runs until interrupted; options go in RUN_ARGS, e.g. RUN_ARGS="--size 2272x1408".
run: deps
	cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=OFF
	cmake --build build/run -j $(JOBS) --target morvik-host
	build/run/host/morvik-host $(RUN_ARGS)

bench: deps
	cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	@for b in $(BUILD_BENCH)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
