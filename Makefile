# The two entry points: `make demo` and `make test`. Both set the machine up first.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build build-asan build-fuzz test test-cpp test-asan demo bench clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_CXX_COMPILER=g++-12 $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=g++-12 -DCMAKE_BUILD_TYPE=Debug \
	  -DVORNELL_SANITIZE=ON -DVORNELL_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzz targets, built with clang and libFuzzer, with debug information so that a finding's
# stack names its lines.
build-fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVORNELL_FUZZ=ON -DVORNELL_TESTS=OFF -DVORNELL_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-asan: build-asan
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure

test-cpp: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The Rust suites build the C++ again through the proc-macro's own build script, as users get it;
# the C++ suites run last so that their summary closes the run.
test: build-fuzz test-asan build
	@cargo test --workspace
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# Every fuzz target for a short run from the committed seeds (fuzz/seeds); a finding fails it.
.PHONY: fuzz-smoke fuzz-seeds clippy
fuzz-smoke: build-fuzz
	@bash fuzz/smoke.sh $(FUZZ_BUILD) 20

# Writes the committed seeds again, after a change to their generator.
fuzz-seeds: build-fuzz
	@python3 fuzz/make_seeds.py generated fuzz/seeds --build $(FUZZ_BUILD)

# The Rust lints, warnings as errors.
clippy: setup
	@cargo clippy --workspace --all-targets -j $(JOBS) -- -D warnings

# The test run includes both.
test: fuzz-smoke clippy

# The API docs, warnings as errors: a broken link or doc markup fails the run.
.PHONY: doc
test: doc
doc: setup
	@RUSTDOCFLAGS="-D warnings" cargo doc --workspace --no-deps -j $(JOBS)

# The packages of both crates, unpacked, build and pass a user crate's tests on their own.
.PHONY: package-check
test: package-check
package-check: setup
	@bash scripts/package_check.sh $(BUILD)/package-check $(JOBS)

# Builds only the expander, quietly (its log is shown when it fails), then runs the demo.
demo: configure
	@log=$$(cmake --build $(BUILD) -j $(JOBS) --target vornell-expand 2>&1) || \
	  { printf '%s\n' "$$log" >&2; exit 1; }
	@bash examples/demo.sh $(BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
