# Nodarium — the two set-up commands are `make run` and `make test`.
RELEASE_DIR := build/release
DEBUG_DIR   := build/debug
CMAKE_GEN   := -G Ninja
ARGS ?=

FUZZ_DIR    := build/fuzz
# how long `make fuzz` runs each target, and its seed (0: a new one each run)
FUZZ_SECONDS ?= 60
FUZZ_SEED    ?= 0

.PHONY: run test bench build deps clean fuzz

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR)

run: build
	NODARIUM_HOME=$(CURDIR)/resources $(RELEASE_DIR)/nodarium $(ARGS)

test: deps
	cmake -S . -B $(DEBUG_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DNODARIUM_SANITIZE=ON
	cmake --build $(DEBUG_DIR)
	scripts/run-tests.sh $(DEBUG_DIR)

bench: build
	scripts/run-benchmarks.sh $(RELEASE_DIR)

# the fuzz targets (clang's libFuzzer, ASan + UBSan), each in turn; outside `make test`
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	      -DCMAKE_CXX_COMPILER=clang++-14 -DNODARIUM_FUZZ=ON
	cmake --build $(FUZZ_DIR) --target fuzz_command_road fuzz_knot_file fuzz_lzw fuzz_image fuzz_texture \
	      fuzz_osc_packet
	tests/fuzz/run-fuzzer.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_SEED)

clean:
	rm -rf build
