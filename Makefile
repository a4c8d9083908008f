# The two commands players and developers need: `make play` and `make test`.
# Both install any missing Debian package first, then build.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: play test setup build bench fuzz format clean asan-configure balance

setup:
	@bash scripts/setup.sh

build: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)
	@ln -sf build/dev/compile_commands.json compile_commands.json

play: build
	./build/dev/pelloran

# The sanitized build uses clang; a build folder configured earlier with another compiler starts afresh.
asan-configure: setup
	@grep -qs '^CMAKE_CXX_COMPILER:FILEPATH=.*clang' build/asan/CMakeCache.txt || rm -rf build/asan
	@cmake --preset asan >/dev/null

test: build asan-configure
	ctest --preset dev -j $(JOBS)
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/dev/bench/pelloran_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Each fuzz target in turn for FUZZ_SECONDS, growing its corpus in build/asan/fuzz/corpus.
fuzz: asan-configure
	@cmake --build --preset asan -j $(JOBS)
	@for source in fuzz/*.cpp; do \
		name=$$(basename $$source .cpp); \
		./build/asan/fuzz/$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
			-artifact_prefix=build/asan/fuzz/$$name- build/asan/fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

# The islands' balance as the simulator plays it, into docs/balance/: the comparison table of both purchase
# policies up to the fourth island, and the payback player's timeline and plot of the first island.
BALANCE_RUN = --prestige --until prestige-level=4 --duration 2d
balance: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target pelloran
	./build/dev/pelloran simulate $(BALANCE_RUN) --sweep docs/balance/islands-sweep.json --jobs 2 \
		--table docs/balance/islands.md
	./build/dev/pelloran simulate --policy payback --prestige --until prestige-level=2 --duration 3h --quiet \
		--csv docs/balance/first-island.csv --plot docs/balance/first-island.svg

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build

# Pictures of the game in a real window, under a virtual display.
.PHONY: screenshots
screenshots: build
	@bash scripts/screenshots.sh

# The window's processor time per frame on a fully built first island, camera still and panning.
.PHONY: frame-time
frame-time: build
	@bash scripts/frame-time.sh

# A seeded monkey run of random input in the window under a virtual display (not part of `make test`):
# make monkey MONKEY_SEED=7 MONKEY_SECONDS=300 MONKEY_INPUTS=500 MONKEY_SAVE=player.data; each is optional.
.PHONY: monkey
monkey: build
	@MONKEY_SEED="$(MONKEY_SEED)" MONKEY_SECONDS="$(MONKEY_SECONDS)" MONKEY_INPUTS="$(MONKEY_INPUTS)" \
		MONKEY_SAVE="$(MONKEY_SAVE)" bash scripts/monkey.sh

# SIGKILLs the headless game 500 times around its saves and checks that no finished save is ever lost.
.PHONY: kill-test
kill-test: build
	@python3 scripts/kill-test.py --game build/dev/pelloran --kills 500

# SDL2, FreeType, SDL2_ttf, SDL2_mixer and SDL2_image for the browser, from Debian's source packages built
# with Debian's Emscripten into build/web/sysroot (docs/web.md).
.PHONY: web-libraries
web-libraries:
	@JOBS=$(JOBS) bash scripts/web/libraries.sh
