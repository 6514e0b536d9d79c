# The two set-up commands of README.md, plus helpers.
BUILD ?= build
PREFIX ?= /usr/local

.PHONY: run test build assets bench install

build:
	scripts/setup.sh $(BUILD)

run: build
	$(BUILD)/src/app/solitaire

# The suite; the suite and a bot soak under the sanitizers in a second build folder; every fuzz
# target for a short bounded run in a third, built with clang.
test: build
	cd $(BUILD) && ctest --output-on-failure --parallel $$(nproc)
	scripts/sanitize.sh $(BUILD)-asan
	scripts/fuzz.sh $(BUILD)-fuzz 20

bench: build
	scripts/bench.sh $(BUILD)

assets: build
	scripts/assets.sh $(BUILD)

# The program (stripped), its assets, desktop entry, icons and AppStream metadata below PREFIX;
# DESTDIR is honoured.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip
