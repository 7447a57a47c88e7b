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

sanitize: deps
	cmake --preset sanitize > /dev/null
	cmake --build build-sanitize -j$(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --test-dir build-sanitize --output-on-failure -j$(JOBS)

# make fuzz: every libFuzzer target for a minute under AddressSanitizer (FUZZ_SECONDS to change).
FUZZ_SECONDS ?= 60
fuzz: deps
	bash fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-fuzz
