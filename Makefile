# The two commands of the project: `make run` and `make test`. Both install what is missing first.
# The main build is a Release build, so that `make test` also proves that the optimised build compiles
# cleanly; here, unlike a plain cmake build, warnings are errors.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build run test unit-test asan-test bench format clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPLOVIX_WERROR=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/src/app/plovix ]; then \
	    cd $(BUILD)/src/app && exec ./plovix; \
	else \
	    echo "The workbench window is not built yet."; \
	fi

# Every test in the normal build, then the unit tests and the fuzz target again under ASan and UBSan.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory asan-test

asan-test: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPLOVIX_SANITIZE=ON -DPLOVIX_WERROR=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target unit_tests language_fuzz
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest -L 'unit|fuzz' --output-on-failure -j $(JOBS)

unit-test: build
	@cd $(BUILD) && ctest -L unit --output-on-failure -j $(JOBS)

bench: build
	@if [ -f bench/run ]; then bench/run $(BUILD); else echo "No benchmarks yet."; fi

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
