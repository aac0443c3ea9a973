# The two commands a new player or developer needs: `make play` and `make test`.
# Both install missing Debian packages first (scripts/deps.sh asks dpkg and only then apt).

# One compile job per core, but no more than the memory allows: a sanitizer build of a file that
# uses the JSON library takes about 1.2 GB.
JOBS ?= $(shell n=$$(nproc); m=$$(awk '/MemAvailable/ {print int($$2 / 1500000)}' /proc/meminfo); [ $$m -lt 1 ] && m=1; [ $$m -lt $$n ] && n=$$m; echo $$n)
PLAY_ARGS ?=

WEB_PORT ?= 8080
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_PARALLEL ?= 0
KILLS ?= 10000

.PHONY: deps play test test-asan bench build-debug build-release fuzz kill-test clean web serve-web web-if-possible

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

test: build-debug web-if-possible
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
# KILL_WINS=1: the kills aimed at wins (scripts/kill-test --wins).
# Only the saving program is built: no test or benchmark, so it is the first thing a clone can run.
kill-test: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target lumora-save-loop -j $(JOBS)
	python3 scripts/kill-test $(if $(KILL_WINS),--wins) --kills $(KILLS) --progress 1000 --program build/release/tools/saveloop/lumora-save-loop

# The game in a browser (build/web): the C libraries built once for WebAssembly from Debian's
# sources and cached outside the clone (scripts/web-deps.sh), the art from the native build,
# made smaller for the download (scripts/web-assets.sh) and split into what the first start
# needs and what comes after it (scripts/web-split.py).
web: deps
	@bash scripts/deps.sh web
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug --target lumora_assets lumora_content -j $(JOBS)
	@JOBS=$(JOBS) bash scripts/web-assets.sh build/debug/assets build/web-assets
	@python3 scripts/web-split.py build/web-assets/assets build/web-assets
	@prefix=$$(JOBS=$(JOBS) bash scripts/web-deps.sh | tail -1) && \
	  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DBUILD_TESTING=OFF -DLUMORA_BENCH=OFF -DLUMORA_ARTGEN=OFF -DLUMORA_WEB_DEPS=$$prefix \
	    -DLUMORA_WEB_ASSETS=$(CURDIR)/build/web-assets/first -DLUMORA_WEB_LATER=$(CURDIR)/build/web-assets/later >/dev/null && \
	  NODE_PATH=/usr/share/nodejs cmake --build build/web-build --target lumora -j $(JOBS)
	@echo "web: build/web is ready ('make serve-web' serves it)"

# Precompressed files with their Content-Encoding, revalidated caching (scripts/web-serve.py).
serve-web: web
	@echo "web: serving build/web at http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	@python3 scripts/web-serve.py --port $(WEB_PORT) --bind 127.0.0.1 --dir build/web

# `make test` builds the page too where emscripten and chromium are installed (CI installs
# them); elsewhere the browser test says why it is skipped.
web-if-possible:
	@if command -v emcc >/dev/null && command -v chromium >/dev/null; then $(MAKE) --no-print-directory web; \
	else echo "web: emscripten or chromium missing ('bash scripts/deps.sh web' installs them); the browser test will be skipped"; fi

clean:
	rm -rf build
