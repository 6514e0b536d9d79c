# The two set-up commands of README.md, plus helpers.
BUILD ?= build
PREFIX ?= /usr/local

.PHONY: run test build assets bench install web serve-web

build:
	scripts/setup.sh $(BUILD)

run: build
	$(BUILD)/src/app/solitaire

# The suite; the suite and a bot soak under the sanitizers in a second build folder; every fuzz
# target for a short bounded run in a third, built with clang; then the web page in a headless
# browser.
test: build
	cd $(BUILD) && ctest --output-on-failure --parallel $$(nproc)
	scripts/sanitize.sh $(BUILD)-asan
	scripts/fuzz.sh $(BUILD)-fuzz 20
	scripts/web-test.sh $(BUILD) $(BUILD)-web

# The game as a web page in build-web/, and that page served on 127.0.0.1:8080.
web:
	scripts/web-build.sh $(BUILD)-web

serve-web: web
	node web/serve.mjs $(BUILD)-web 8080

bench: build
	scripts/bench.sh $(BUILD)

assets: build
	scripts/assets.sh $(BUILD)

# The program (stripped), its assets, desktop entry, icons and AppStream metadata below PREFIX;
# DESTDIR is honoured.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip
