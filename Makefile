# Thin front end over CMake. `make run` builds the benchmark alone and runs it; `make test`
# installs what the suite needs and is missing, builds the same tree with its tests and runs them
# all through CTest; `make perf` times the project's operations against native code.

CMAKE ?= cmake
CTEST ?= ctest
# The build's and the tests' parallel jobs: every core (the presets' 8 where nproc is missing).
JOBS ?= $(shell nproc 2>/dev/null || echo 8)
BENCHMARK := build/release/bench/fixed_vs_float
PERF_SUITE := build/release/perf/long_fixed_perf
PERF_RESULTS := build/release/perf
# make perf runs the suite in PERF_PROCESSES processes one after the other, each with
# PERF_REPETITIONS repetitions of every benchmark, and takes the median over the processes: each
# process has its own address layout, which moves a row by more than its repetitions do.
# `make perf PERF_PROCESSES=1 PERF_REPETITIONS=3` is a quick run of about half a minute.
PERF_PROCESSES ?= 5
PERF_REPETITIONS ?= 5
# The configuration and build of `make run`, shown only when one fails.
RUN_LOG := build/make-run.log

.PHONY: run test perf sweep prove build clean

build:
	$(CMAKE) --preset release -DFIXEDPOINT_REQUIRE_TEST_DEPENDENCIES=ON
	$(CMAKE) --build --preset release -j $(JOBS)

# One line of progress, then the benchmark's seven lines.
run:
	@mkdir -p build
	@echo "Building the benchmark (build/release; the build's output goes to $(RUN_LOG))"
	@{ $(CMAKE) --preset release -DFIXEDPOINT_REQUIRE_TEST_DEPENDENCIES=OFF && \
	   $(CMAKE) --build --preset release --target fixed_vs_float; } >$(RUN_LOG) 2>&1 || \
	  { cat $(RUN_LOG); exit 1; }
	@$(BENCHMARK)

# Installs GoogleTest, MPFR, GMP, {fmt} and nlohmann/json first where they are missing (as root;
# otherwise it stops with the command that does it), so that no part of the suite is left out.
test:
	@bash .ci/install-test-deps
	@$(MAKE) --no-print-directory build
	$(CTEST) --preset release -j $(JOBS)

# The performance suite against native code (needs Google Benchmark, which .ci/install-perf-deps
# installs with the peer library it measures against): runs it in PERF_PROCESSES processes, each
# leaving its measurements in build/release/perf/process-N.tsv, its table in process-N.txt and its
# full results in results-N.json; then the suite's merge prints one table of the medians over the
# processes and writes it with the run's command, machine and compiler to docs/performance.md,
# and the chart of its ratios to docs/performance.svg.
perf:
	@bash .ci/install-perf-deps
	$(CMAKE) --preset release -DFIXEDPOINT_REQUIRE_TEST_DEPENDENCIES=OFF
	$(CMAKE) --build --preset release --target long_fixed_perf
	@rm -f $(PERF_RESULTS)/process-*.tsv $(PERF_RESULTS)/process-*.txt $(PERF_RESULTS)/results-*.json
	@for process in $$(seq $(PERF_PROCESSES)); do \
	  echo "process $$process of $(PERF_PROCESSES)"; \
	  $(PERF_SUITE) --benchmark_repetitions=$(PERF_REPETITIONS) --benchmark_min_time=0.03 \
	    --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
	    --benchmark_out_format=json --benchmark_out=$(PERF_RESULTS)/results-$$process.json \
	    --measurements_out=$(PERF_RESULTS)/process-$$process.tsv \
	    >$(PERF_RESULTS)/process-$$process.txt || { cat $(PERF_RESULTS)/process-$$process.txt; exit 1; }; \
	done
	@$(PERF_SUITE) $$(for process in $$(seq $(PERF_PROCESSES)); do \
	    echo --merge=$(PERF_RESULTS)/process-$$process.tsv; done) \
	  --markdown_out=docs/performance.md --svg_out=docs/performance.svg

# The oracle tests against MPFR and GMP (.ci/install-test-deps installs them) with a billion
# random cases per oracle instead of the million of make test, their shards in parallel on every
# core, to be run by hand. Its cost is dominated by the format oracles of the elementary
# functions, which draw a tenth of SWEEP_CASES per function and format (all of it on Q16.16 and
# Q32.32): days of one core's time at the default, so that a smaller SWEEP_CASES, or
# `make sweep SWEEP_TESTS=REGEX` for some oracles, is the everyday use. FIXEDPOINT_ORACLE_SEED
# picks another seed.
SWEEP_CASES ?= 1000000000
SWEEP_TESTS ?= Oracle|oracle_

sweep: build
	@test -x build/release/tests/oracle/constructor_oracle_test || \
	  { echo "sweep: the oracle tests are not built (MPFR or GMP missing?)" >&2; exit 1; }
	FIXEDPOINT_ORACLE_CASES=$(SWEEP_CASES) $(CTEST) --preset release -R '$(SWEEP_TESTS)' \
	  -j $$(nproc) --timeout 86400

# Every listed function over every input that can be counted (tests/prove/): the 8- and 16-bit
# formats, Q16.16 and UQ0.32 whole, Q32.32 over its counted domains, in every rounding mode the
# library offers, against the long double enclosure and the MPFR and GMP models. Outside the
# suite and CI; sharded and resumable: `make prove PROVE_SHARD=2/4` runs the second of four
# shards, each machine's finished chunks recorded in $(PROVE_STATE)/shard-2-of-4.txt, and a
# stopped run goes on where it stopped. PROVE_JOBS picks jobs by a regular expression over their
# names (`--list` shows them), PROVE_SECONDS stops taking chunks after that long. At the end the
# summary of every shard file in $(PROVE_STATE) goes to docs/proof.md and the hashes of the
# finished jobs to tests/prove/proof_hashes.txt (copy the other machines' shard files there
# first). Exits non-zero on a mismatch.
PROVE := build/release/tests/prove/prover
PROVE_STATE ?= tests/prove/state
PROVE_SHARD ?= 1/1
PROVE_THREADS ?= $(shell nproc)
PROVE_JOBS ?= .
PROVE_SECONDS ?= 0

prove:
	@bash .ci/install-test-deps
	$(CMAKE) --preset release -DFIXEDPOINT_REQUIRE_TEST_DEPENDENCIES=ON \
	  -DFIXEDPOINT_PROVE_EVERY_NARROW_FORMAT=ON
	$(CMAKE) --build --preset release --target fixedpoint_prove
	@$(PROVE) --shard $(PROVE_SHARD) --threads $(PROVE_THREADS) --state $(PROVE_STATE) \
	  --jobs '$(PROVE_JOBS)' --seconds $(PROVE_SECONDS); status=$$?; \
	$(PROVE) --summary --state $(PROVE_STATE) --docs docs/proof.md \
	  --hashes tests/prove/proof_hashes.txt && exit $$status

clean:
	rm -rf build
