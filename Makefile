# The two commands players and developers need: `make play` and `make test`.
# Both install any missing Debian package first, then build.
JOBS ?= $(shell nproc)

.PHONY: play test setup build bench format clean

setup:
	@bash scripts/setup.sh

build: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)
	@ln -sf build/dev/compile_commands.json compile_commands.json

play: build
	./build/dev/pelloran

test: build
	ctest --preset dev -j $(JOBS)
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/dev/bench/pelloran_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
