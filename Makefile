# The two commands a newcomer needs:
#   make run [APP=test10]   build and start a program (test20 by default)
#   make test               build everything and run every test
APP ?= test20
BUILD ?= build
RESULTS ?= results
JOBS ?= $(shell nproc)

.PHONY: all deps build test run screenshots bench package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	@case "$(APP)" in test20|test10) ;; *) echo "make run: APP is test20 or test10, not '$(APP)'"; exit 1;; esac
	@mkdir -p $(RESULTS)
	cd $(RESULTS) && ../$(BUILD)/apps/$(APP)

# Every kind of screen of both programs, rendered under a real X server.
screenshots: build
	xvfb-run -a -s '-screen 0 1280x1024x24' $(BUILD)/tests/screenshot-tour docs/screenshots

# Start-up, memory, page switch, check and append, test-results scaling.
bench: build
	bench/run-benchmarks $(BUILD)

# The Debian package, in build/.
package: build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD)
