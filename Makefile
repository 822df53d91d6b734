# The two commands: `make run` and `make test`. Both install what is missing first.
# BUILD_DIR lets several people build side by side on one machine.
BUILD_DIR ?= build
export BUILD_DIR

.PHONY: all setup build test run package clean

all: build

setup:
	@scripts/setup.sh

build: setup
	@scripts/build.sh

test: setup
	@scripts/test.sh

run: setup
	@scripts/run.sh

package: build
	@scripts/package.sh

clean:
	rm -rf $(BUILD_DIR)
