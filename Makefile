# The two commands of the README: `make test` and `make run`.
# `make bench` builds optimised and runs the benchmarks.
# `make fuzz` builds the fuzz targets with clang and runs each for FUZZ_S
# seconds, FUZZ_PARALLEL at once (FUZZ_TARGETS="amf jpeg" runs only those).

BUILD_TEST  ?= build/test
BUILD_BENCH ?= build/release
BUILD_FUZZ  ?= build/fuzz
FUZZ_S      ?= 60
FUZZ_PARALLEL ?= 4
FUZZ_TARGETS ?=
JOBS        ?= $(shell nproc)

.PHONY: test run bench fuzz deps format clean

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

fuzz:
	@scripts/deps.sh fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DMORVIK_FUZZ=ON -DMORVIK_BENCH=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target morvik_fuzz_all
	FUZZ_S=$(FUZZ_S) FUZZ_PARALLEL=$(FUZZ_PARALLEL) fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_TARGETS)

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
