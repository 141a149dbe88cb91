# The two commands a newcomer needs:
#   make run [APP=test10]   build and start a program (test20 by default)
#   make test               build everything and run every test
APP ?= test20
BUILD ?= build
WINBUILD ?= build-windows
RESULTS ?= results
JOBS ?= $(shell nproc)

.PHONY: all deps deps-run build programs test run screenshots update-screenshots figures bench package fresh-check windows test-windows clean

all: build

# What building and running needs; and all that the tests and tools need too.
deps-run:
	@scripts/install-deps run
deps:
	@scripts/install-deps all

PROGRAMS = test20 test10 test-results test-journal school-test
# A build folder made by `make run` or `make programs` builds no tests.
CONFIGURED = [ -f $(BUILD)/CMakeCache.txt ] || cmake --preset native-run -B $(BUILD)

# Everything, tests included.
build: deps
	cmake --preset native -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The programs, in $(BUILD)/apps, and no test tool.
programs: deps-run
	@$(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

# Only the program: a newcomer who wants to try it downloads no test tools.
# RESULTS may be a path relative to this folder or an absolute one.
run: deps-run
	@case "$(APP)" in test20|test10|test-journal) ;; *) echo "make run: APP is test20, test10 or test-journal, not '$(APP)'"; exit 1;; esac
	@$(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS) --target $(APP)
	@mkdir -p '$(RESULTS)'
	cd '$(RESULTS)' && '$(abspath $(BUILD))/apps/$(APP)'

# Every kind of screen of both programs, of a teacher's test on a 1024 x 600
# screen and of the teacher's window, rendered
# under a real X server into SCREENSHOTS; update-screenshots renders them
# over the README's pictures, to be committed.
SCREENSHOTS ?= $(BUILD)/screenshots
screenshots: build
	@mkdir -p '$(SCREENSHOTS)'
	xvfb-run -a -s '-screen 0 1280x1024x24' $(BUILD)/tests/screenshot-tour '$(SCREENSHOTS)'
	xvfb-run -a -s '-screen 0 1024x600x24' $(BUILD)/tests/teacher-test-tour '$(SCREENSHOTS)'
	tests/desktop/journal-under-x.sh '$(abspath $(BUILD))/apps/test-journal' '$(abspath $(BUILD))/tests/class-folder' \
	    '$(abspath $(BUILD))/tests/window-shot' '$(abspath $(SCREENSHOTS))'
update-screenshots:
	$(MAKE) screenshots SCREENSHOTS=docs/screenshots

# The item analysis figures of the tests' class fixture and the class
# comparison of theirs, computed again independently of the program, with
# R: compare them by eye with those in tests/summary/ClassesTest.cpp and
# tests/summary/DirectAnswersTest.cpp.
figures:
	@scripts/install-deps figures
	Rscript tests/summary/class-fixture.R
	Rscript tests/summary/own-test-fixture.R

# Start-up, memory, page switch, check and append, test-results scaling.
bench: build
	bench/run-benchmarks $(BUILD)

# The Debian package, in build/, with only what making and checking it
# needs. Its bytes depend on the sources alone: the times in it are the last
# commit's, so a build of the same commit in any folder gives the same file.
package:
	@scripts/install-deps package
	@$(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && SOURCE_DATE_EPOCH=$$(git log -1 --format=%ct) cpack
	lintian --fail-on error,warning $(BUILD)/school-cs-test_*.deb

# The Windows programs, cross-built against a static Qt, zlib and
# libxlsxwriter made once from Debian's source (scripts/build-qt-windows),
# with the zip and the installer.
windows:
	@scripts/install-deps windows
	cmake --preset native -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS) --target embed-icon answer-key append-helper test-results
	QT_WINDOWS_PREFIX="$$(scripts/build-qt-windows)" \
	QT_HOST_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
	NATIVE_BUILD_DIR=$(CURDIR)/$(BUILD) \
	    cmake --preset windows -B $(WINBUILD)
	cmake --build $(WINBUILD) -j $(JOBS)

# The core, test-results and window tests, run under Wine, with a keyboard
# run at a real X server and test-results.exe against the native build.
test-windows: windows
	ctest --test-dir $(WINBUILD) --output-on-failure -j $(JOBS)

# On a pristine Debian 12 root, from a clone of the committed HEAD: make test
# as an ordinary user with sudo, as a school admin would run it; then, on
# the root made pristine again, make package, which must install no test
# tool (dpkg lists any it did). Needs root; takes minutes. FRESH_ROOT names
# the root's folder.
TEST_TOOLS = libgtest-dev xvfb chromium
fresh-check:
	FRESH_USER=1 scripts/fresh-machine . 'make test'
	scripts/fresh-machine . 'make package && ! dpkg -l $(TEST_TOOLS) 2>/dev/null | grep ^ii'

clean:
	rm -rf $(BUILD) $(WINBUILD)
