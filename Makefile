# Nodarium — the two set-up commands are `make run` and `make test`.
RELEASE_DIR := build/release
DEBUG_DIR   := build/debug
CMAKE_GEN   := -G Ninja
ARGS ?=

.PHONY: run test bench build deps clean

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
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
