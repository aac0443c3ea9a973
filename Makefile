# The two commands a new player or developer needs: `make play` and `make test`.
# Both install missing Debian packages first (scripts/deps.sh asks dpkg and only then apt).

# One compile job per core, but no more than the memory allows: a sanitizer build of a file that
# uses the JSON library takes about 1.2 GB.
JOBS ?= $(shell n=$$(nproc); m=$$(awk '/MemAvailable/ {print int($$2 / 1500000)}' /proc/meminfo); [ $$m -lt 1 ] && m=1; [ $$m -lt $$n ] && n=$$m; echo $$n)
PLAY_ARGS ?=

FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_PARALLEL ?= 0
KILLS ?= 10000

.PHONY: deps play test test-asan bench build-debug build-release fuzz kill-test clean

deps:
	@bash scripts/deps.sh

build-debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# Only the game and what it needs (the engine, the art generator and the art it draws): no test
# or benchmark program, so a fresh clone reaches its first window quickly.
play: deps
	@echo "lumora: configuring the release build in build/release"
	@cmake --preset release >/dev/null
	@echo "lumora: building the game and generating its art ($(JOBS) jobs; tests and benchmarks are not built)"
	@cmake --build --preset release -j $(JOBS) --target lumora
	@echo "lumora: starting the game"
	./build/release/src/app/lumora $(PLAY_ARGS)

test: build-debug
	ctest --preset debug -j $(JOBS)

test-asan: deps
	@cmake --preset asan-ubsan >/dev/null
	@cmake --build --preset asan-ubsan -j $(JOBS)
	ctest --preset asan-ubsan -j $(JOBS)

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

# Each fuzz target (libFuzzer, clang, AddressSanitizer + UndefinedBehaviorSanitizer) runs for
# FUZZ_SECONDS on a working copy of its seed corpus and reproducers; a finding stops with the
# input written to build/fuzz/findings/<target>/. `make test` replays corpus and reproducers.
fuzz:
	@bash scripts/deps.sh fuzz
	@cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_PARALLEL=$(FUZZ_PARALLEL) bash scripts/fuzz.sh

# The long kill test: KILLS SIGKILLs of a process saving in a loop (release build).
kill-test: build-release
	python3 scripts/kill-test --kills $(KILLS) --program build/release/tools/saveloop/lumora-save-loop

clean:
	rm -rf build
