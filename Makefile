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
# policies through all seven islands (continuous play), the same player in daily sessions, and the in-order
# player's timeline and plot of the whole playthrough.
BALANCE_RUN = --prestige --until prestige-level=8 --duration 60d
balance: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target pelloran
	./build/dev/pelloran simulate $(BALANCE_RUN) --sweep docs/balance/islands-sweep.json --jobs 2 \
		--table docs/balance/islands.md
	./build/dev/pelloran simulate --prestige --until prestige-level=8 --duration 365d \
		--sweep docs/balance/sessions-sweep.json --jobs 2 --table docs/balance/sessions.md
	./build/dev/pelloran simulate $(BALANCE_RUN) --quiet \
		--csv docs/balance/playthrough.csv --plot docs/balance/playthrough.svg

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

# The first minute of a new game recorded through SDL's disk sound driver and checked: music throughout, a
# click and a collect where the scenario makes them. Keeps the recording in build/sound-capture/.
.PHONY: sound-capture
sound-capture: build
	@bash scripts/sound-capture.sh

# SDL2, FreeType, SDL2_ttf, SDL2_mixer and SDL2_image for the browser, from Debian's source packages built
# with Debian's Emscripten into build/web/sysroot (docs/web.md).
.PHONY: web-libraries
web-libraries:
	@JOBS=$(JOBS) bash scripts/web/libraries.sh

# The game for the browser in build/web/game (index.html and what it loads): the player's build, without
# developer tools. The page carries the sounds the desktop build renders; Emscripten's JavaScript optimiser
# finds Debian's acorn through NODE_PATH.
.PHONY: web web-serve web-test web-test-build web-screenshots
web: web-libraries
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target pelloran_sounds
	@cmake --preset web >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

# Serves the page on 127.0.0.1:8080 (WEB_PORT) for a browser on this machine.
WEB_PORT ?= 8080
web-serve: web
	python3 -m http.server --bind 127.0.0.1 --directory build/web/game $(WEB_PORT)

# The browser build with developer tools and the scenario player (the web-test preset) in build/web/test-game,
# and the desktop's development build whose shots it is compared with.
web-test-build: web-libraries
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target pelloran
	@cmake --preset web-test >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset web-test -j $(JOBS)

# Plays that page in Debian's headless Chromium by touch (scripts/web/test.sh): a player's start and the save
# after a reload, then scenarios whose shots must match the desktop's (WEB_SCENARIOS=all plays every one).
# Part of .ci/run; its shots go to build/web/test/.
web-test: web-test-build
	@WEB_SCENARIOS="$(WEB_SCENARIOS)" bash scripts/web/test.sh

# Phone-sized pictures of the page (390 × 844 at pixel ratio 3) into docs/screenshots/web/.
web-screenshots: web-test-build
	@bash scripts/web/screenshots.sh
