# The two set-up commands of README.md, plus helpers.
BUILD ?= build

.PHONY: run test build assets bench

build:
	scripts/setup.sh $(BUILD)

run: build
	$(BUILD)/src/app/solitaire

# The suite, then the suite and a bot soak under the sanitizers in a second build folder.
test: build
	cd $(BUILD) && ctest --output-on-failure --parallel $$(nproc)
	scripts/sanitize.sh $(BUILD)-asan

bench: build
	scripts/bench.sh $(BUILD)

assets: build
	scripts/assets.sh $(BUILD)
