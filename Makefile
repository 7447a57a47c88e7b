# make run: set up a fresh machine, build, generate the assets and play.
# make test: the same, then every test.
JOBS ?= $(shell nproc)
ARGS ?=
# WERROR=ON turns every warning into an error (CI), in build-werror/ beside build/,
# so that switching between the two rebuilds neither.
WERROR ?= OFF
BUILD := $(if $(filter ON,$(WERROR)),build-werror,build)
PRESET := $(if $(filter ON,$(WERROR)),werror,default)
# ASSETS=DIR takes the set another build of these sources generated in DIR instead
# of generating it again (docs/assets.md).
ASSETS ?=
ASSETS_FLAG = -DPLUMTIK_ASSETS_DIR=$(if $(ASSETS),$(abspath $(ASSETS)))

# A test that hangs fails after this many seconds instead of holding CI to its end.
TEST_TIMEOUT ?= 900

.PHONY: all deps configure build run test bench soak sanitize clang fuzz install uninstall deb clean web web-serve web-test

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) $(ASSETS_FLAG) > /dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/plumtik-table $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure --timeout $(TEST_TIMEOUT) -j$(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# make soak: the random player for HOURS virtual hours on the release build (docs/soak.md);
# SEED=N plays run N again.
HOURS ?= 48
SEED ?=
soak: build
	./$(BUILD)/plumtik-soak --hours $(HOURS) $(if $(SEED),--seed $(SEED))

sanitize: deps
	cmake --preset sanitize $(ASSETS_FLAG) > /dev/null
	cmake --build build-sanitize -j$(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --test-dir build-sanitize --output-on-failure --timeout $(TEST_TIMEOUT) -j$(JOBS)

# make clang: the same build and tests with Clang 14, warnings as errors (build-clang/).
clang: deps
	cmake --preset clang $(ASSETS_FLAG) > /dev/null
	cmake --build build-clang -j$(JOBS)
	ctest --test-dir build-clang --output-on-failure --timeout $(TEST_TIMEOUT) -j$(JOBS)

# make fuzz: every libFuzzer target for a minute each under AddressSanitizer (FUZZ_SECONDS to change).
FUZZ_SECONDS ?= 60
fuzz: deps
	bash fuzz/run.sh $(FUZZ_SECONDS)

# make install: the game for this user, started from the desktop's menu; PREFIX=/usr/local
# (with sudo) installs it for everyone.
# Only the game is built for it (not the tests or benchmarks), and installed stripped;
# $(BUILD)/install_manifest.txt lists what went where, for make uninstall.
PREFIX ?= $(HOME)/.local
install: configure
	@cmake --build $(BUILD) -j$(JOBS) --target plumtik-table
	cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "nothing installed from this build (no $(BUILD)/install_manifest.txt)"; exit 1; }
	@while IFS= read -r f || [ -n "$$f" ]; do rm -f -- "$$f" && echo "removed $$f"; done < $(BUILD)/install_manifest.txt
	@# The game's own folders, once empty (not the shared ones it put files in).
	@grep -o '^.*/plumtik-table/' $(BUILD)/install_manifest.txt | sort -ru | while IFS= read -r d; do \
	  find "$$d" -depth -type d -empty -delete 2>/dev/null || true; done
	@rm -f $(BUILD)/install_manifest.txt

# make deb: the game as a Debian package in $(BUILD)/ (apt install ./$(BUILD)/plumtik-table_*.deb).
deb: configure
	@cmake --build $(BUILD) -j$(JOBS) --target plumtik-table
	cd $(BUILD) && cpack -G DEB

# make web: the game for the browser in build-web/site (docs/web.md): emscripten and the
# libraries built from Debian's sources once (cached in build-web/libs), the desktop
# build's generated assets as they are (with WERROR=ON build-werror's, so CI's are made
# once). make web-serve serves it (PORT, HOST); make web-test runs the game's suites under node and plays the page in Debian's Chromium.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web: configure
	@bash scripts/install-web-deps.sh build-web
	@cmake --build $(BUILD) -j$(JOBS) --target assets
	@$(WEB_ENV) emcmake cmake --preset web -DPLUMTIK_NATIVE_ASSETS=$(CURDIR)/$(BUILD)/assets > /dev/null
	@$(WEB_ENV) cmake --build build-web -j$(JOBS)

web-serve: web
	/usr/bin/python3 web/serve.py build-web/site

# The screens are compared with the desktop's own headless run: its program is built too.
web-test: web
	@cmake --build $(BUILD) -j$(JOBS) --target plumtik-table
	@$(WEB_ENV) cmake --build build-web -j$(JOBS) --target web_suites
	ctest --test-dir build-web --output-on-failure --timeout $(TEST_TIMEOUT) -j$(JOBS)
	bash web/test/run.sh build-web $(BUILD)

clean:
	rm -rf build build-werror build-sanitize build-clang build-fuzz
	find build-web -mindepth 1 -maxdepth 1 ! -name libs -exec rm -rf {} + 2>/dev/null || true
