# The two commands a new player or developer needs: `make play` and `make test`.
# Both install missing Debian packages first (scripts/deps.sh asks dpkg and only then apt).

# One compile job per core, but no more than the memory allows: a sanitizer build of a file that
# uses the JSON library takes about 1.2 GB.
JOBS ?= $(shell n=$$(nproc); m=$$(awk '/MemAvailable/ {print int($$2 / 1500000)}' /proc/meminfo); [ $$m -lt 1 ] && m=1; [ $$m -lt $$n ] && n=$$m; echo $$n)
PLAY_ARGS ?=

.PHONY: deps play test test-asan bench build-debug build-release clean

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

clean:
	rm -rf build
