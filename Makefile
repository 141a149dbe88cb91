# The two commands a newcomer needs:
#   make run [APP=test10]   build and start a program (test20 by default)
#   make test               build everything and run every test
APP ?= test20
BUILD ?= build
WINBUILD ?= build-windows
RESULTS ?= results
JOBS ?= $(shell nproc)

.PHONY: all deps deps-run build test run screenshots bench package fresh-check windows test-windows clean

all: build

# What building and running needs; and all that the tests and tools need too.
deps-run:
	@scripts/install-deps run
deps:
	@scripts/install-deps all

# Everything, tests included.
build: deps
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Only the program: a newcomer who wants to try it downloads no test tools.
run: deps-run
	@case "$(APP)" in test20|test10) ;; *) echo "make run: APP is test20 or test10, not '$(APP)'"; exit 1;; esac
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target $(APP)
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

# The Windows programs, cross-built against a static Qt, zlib and
# libxlsxwriter made once from Debian's source (scripts/build-qt-windows),
# with the zip and the installer.
windows:
	@scripts/install-deps windows
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS) --target embed-icon answer-key append-helper test-results
	prefixes=$$(scripts/build-qt-windows) && cmake -S . -B $(WINBUILD) -G Ninja \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DWITH_XLSX=ON \
	    -DCMAKE_PREFIX_PATH="$$prefixes" -DCMAKE_FIND_ROOT_PATH="$$prefixes" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
	    -DNATIVE_BUILD_DIR=$(CURDIR)/$(BUILD) -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run \
	    -DBUILD_TESTING=ON
	cmake --build $(WINBUILD) -j $(JOBS)

# The core, test-results and window tests, run under Wine, with a keyboard
# run at a real X server and test-results.exe against the native build.
test-windows: windows
	ctest --test-dir $(WINBUILD) --output-on-failure -j $(JOBS)

# make test and make package on a pristine Debian 12 root, from a clone of
# the committed HEAD, as a newcomer would run them. Needs root; takes minutes.
fresh-check:
	../shared/tools/fresh-machine.sh . 'make test && make package'

clean:
	rm -rf $(BUILD) $(WINBUILD)
