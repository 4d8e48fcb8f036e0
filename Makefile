# The two commands of the README: `make test` and `make run`.
# `make bench` builds optimised and runs the benchmarks.
# `make test-arm` cross-builds for 64-bit and 32-bit ARM and runs the tests
# under qemu (ARM_TRIPLES picks one, ARM_CC=clang builds with clang).
# `make fuzz` builds the fuzz targets with clang and runs each for FUZZ_S
# seconds, FUZZ_PARALLEL at once (FUZZ_TARGETS="amf jpeg" runs only those).
# It builds file by file (no batches), so a file that leans on a neighbour's
# includes fails there.

BUILD_TEST  ?= build/test
BUILD_BENCH ?= build/release
BUILD_FUZZ  ?= build/fuzz
FUZZ_S      ?= 60
FUZZ_PARALLEL ?= 4
FUZZ_TARGETS ?=
JOBS        ?= $(shell nproc)
ARM_TRIPLES ?= aarch64-linux-gnu arm-linux-gnueabihf

.PHONY: test test-arm run bench fuzz deps format clean

deps:
	@scripts/deps.sh

# The build is batched; the files changed since the previous commit are then
# compiled once more each on its own (scripts/compile-alone.sh), so a file
# that leans on a batch neighbour fails here, not only in `make fuzz`.
test: deps
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	JOBS=$(JOBS) scripts/compile-alone.sh $(BUILD_TEST)
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

# Release with assertions kept, no sanitizers, every test of `make test`
# (the GL ones on the ABI's Mesa, the JVM ones on the ABI's Java VM) under
# qemu. ARM_CC=clang builds with clang-14 instead, in build/<triple>-clang.
ARM_CC ?= gcc
ARM_SUFFIX = $(if $(filter clang,$(ARM_CC)),-clang,)
test-arm:
	@scripts/deps.sh arm
	@set -e; for t in $(ARM_TRIPLES); do \
	  b=build/$$t$(ARM_SUFFIX); \
	  cmake -S . -B $$b -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/$$t$(ARM_SUFFIX).cmake \
	    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE=-O2 -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
	    -DMORVIK_BENCH=OFF; \
	  cmake --build $$b -j $(JOBS); \
	  (cd $$b && ctest --output-on-failure -j $(JOBS)); \
	done

# Plays the sign-in road against the local world: in a window when a display
# is there, until the window is closed; headless, for at most 6000 frames.
# Options go in RUN_ARGS, e.g. RUN_ARGS="--frames 600 --size 2272x1408", or
# RUN_ARGS="--server https://HOST" for another world (no --frames: until Ctrl-C).
RUN_ARGS ?= $(if $(DISPLAY)$(WAYLAND_DISPLAY),,--frames 6000)
run: deps
	cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=OFF
	cmake --build build/run -j $(JOBS) --target morvik-host
	build/run/host/morvik-host $(RUN_ARGS)

bench: deps
	cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	@for b in $$(find $(BUILD_BENCH)/bench -name 'bench_*' -type f -executable | sort); do \
	  echo "== $$b"; $$b --benchmark_min_time=0.2; done

fuzz:
	@scripts/deps.sh fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DMORVIK_FUZZ=ON -DMORVIK_BENCH=OFF -DMORVIK_UNITY=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target morvik_fuzz_all
	FUZZ_S=$(FUZZ_S) FUZZ_PARALLEL=$(FUZZ_PARALLEL) fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_TARGETS)

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
