# Thin wrapper over CMake. `make test` is the README's test command.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PACKAGE_BUILD ?= build-package
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 4
# `make install` puts the programs in $(DESTDIR)$(PREFIX)/bin.
PREFIX ?= /usr/local
DESTDIR ?=
# `make BUILD_TESTING=OFF` builds the programs without GoogleTest (kept in the build's cache).
# `make WERROR=1` (CI) makes every compiler warning an error.
WERROR ?=
CLANG_BUILD ?= build-clang
CMAKE_ARGS = $(if $(BUILD_TESTING),-DBUILD_TESTING=$(BUILD_TESTING)) -DTAMLET_WERROR=$(if $(WERROR),ON,OFF)
PROGRAMS = tamlet kora-install tamlet-helpc tamlet_help tamlet_compressed_docs

.PHONY: all build configure programs run test test-asan check-clang fuzz-build test-fuzz fuzz-smoke bench dist install package check-package clean

all: build

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The three programs and TAMLET.HLP, no tests.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tamlet
	bash examples/run-sample.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-smoke

test-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTAMLET_SANITIZE=ON $(CMAKE_ARGS) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Everything, tests included, built with clang++ (warnings are errors with WERROR=1).
check-clang:
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_ARGS) >/dev/null
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# The fuzz targets (tests/fuzz), instrumented with clang.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DTAMLET_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets tamlet-helpc

# Every fuzz target for FUZZ_SECONDS, FUZZ_PARALLEL at a time.
test-fuzz: fuzz-build
	FUZZ_PARALLEL=$(FUZZ_PARALLEL) bash tests/fuzz/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# A few seconds of each fuzz target, after the tests of `make test`.
fuzz-smoke:
	@if command -v clang++ >/dev/null; then \
	  $(MAKE) --no-print-directory fuzz-build && \
	  FUZZ_PARALLEL=$(JOBS) bash tests/fuzz/run-fuzz.sh $(FUZZ_BUILD) smoke; \
	else echo "clang++ not found: the fuzz targets' short runs are skipped"; fi

bench: build
	bash bench/run-bench.sh $(BUILD)
	bash bench/install-bench.sh $(BUILD)
	bash bench/file-dialog-bench.sh $(BUILD)

dist: programs
	bash dist/make-dist.sh $(BUILD)

install: programs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# $(PACKAGE_BUILD)/tamlet_VERSION_ARCH.deb, installing under /usr: the programs
# built apart, against the shared system libraries and with hardening flags.
package:
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DTAMLET_PACKAGE=ON \
	  -DBUILD_TESTING=OFF -DTAMLET_WERROR=$(if $(WERROR),ON,OFF) >/dev/null
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target $(PROGRAMS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# The package as Debian checks it (lintian) and as dpkg installs, removes and
# installs it again, in a scratch root; the installed programs' own checks.
check-package: package
	bash tests/package/check_package.sh $(PACKAGE_BUILD) .

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(CLANG_BUILD) $(PACKAGE_BUILD)
