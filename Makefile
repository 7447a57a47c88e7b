# make run: set up a fresh machine, build, generate the assets and play.
# make test: the same, then every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build run test bench sanitize fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset default > /dev/null

build: configure
	@cmake --build build -j$(JOBS)

run: build
	./build/plumtik-table $(ARGS)

test: build
	ctest --test-dir build --output-on-failure -j$(JOBS)

bench: build
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

# The asset generator runs under the sanitizers too while it builds the assets.
SANITIZER_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

sanitize: deps
	cmake --preset sanitize > /dev/null
	$(SANITIZER_ENV) cmake --build build-sanitize -j$(JOBS)
	# The windowed tests stay in the plain run: the display's GL driver unloads itself
	# before the leak check can name what it keeps.
	$(SANITIZER_ENV) ctest --test-dir build-sanitize --output-on-failure -j$(JOBS) -E '^WindowPlay'

# make fuzz: every libFuzzer target for a minute under AddressSanitizer (FUZZ_SECONDS to change).
FUZZ_SECONDS ?= 60
fuzz: deps
	bash fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-fuzz
