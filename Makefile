# Thin front end over CMake. `make run` builds a release and runs the benchmark; `make test`
# builds the same tree with its tests and runs them all through CTest; `make perf` times the
# project's operations against native code.

CMAKE ?= cmake
CTEST ?= ctest
BENCHMARK := build/release/bench/fixed_vs_float
PERF_SUITE := build/release/perf/long_fixed_perf
PERF_REPETITIONS ?= 25

.PHONY: run test perf build clean

build:
	$(CMAKE) --preset release
	$(CMAKE) --build --preset release

run: build
	@echo
	@$(BENCHMARK)

test: build
	$(CTEST) --preset release

# The performance suite against native code (needs Google Benchmark): prints one table of medians
# and leaves the full results in build/release/perf/results.json.
perf:
	$(CMAKE) --preset release
	$(CMAKE) --build --preset release --target long_fixed_perf
	@$(PERF_SUITE) --benchmark_repetitions=$(PERF_REPETITIONS) --benchmark_min_time=0.03 \
	  --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
	  --benchmark_out_format=json \
	  --benchmark_out=build/release/perf/results.json

clean:
	rm -rf build
