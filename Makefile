# Thin front end over CMake. `make run` builds a release and runs the benchmark; `make test`
# builds the same tree with its tests and runs them all through CTest.

CMAKE ?= cmake
CTEST ?= ctest
BENCHMARK := build/release/bench/fixed_vs_float

.PHONY: run test build clean

build:
	$(CMAKE) --preset release
	$(CMAKE) --build --preset release

run: build
	@echo
	@$(BENCHMARK)

test: build
	$(CTEST) --preset release

clean:
	rm -rf build
