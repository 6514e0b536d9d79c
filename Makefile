# The two set-up commands of README.md, plus helpers.
BUILD ?= build

.PHONY: run test build assets bench

build:
	scripts/setup.sh $(BUILD)

run: build
	$(BUILD)/src/app/solitaire

test: build
	cd $(BUILD) && ctest --output-on-failure --parallel $$(nproc)

bench: build
	scripts/bench.sh $(BUILD)

assets: build
	scripts/assets.sh $(BUILD)
