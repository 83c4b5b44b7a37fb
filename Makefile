# make run: build and play; make test: build and pass every test. Both install what is missing first.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
BUILD := build
TESTED := build-test
SANITIZED := build-sanitize
FUZZ := build-fuzz
JOBS := $(shell nproc)
RELEASE ?= trixie
ARCH ?=
MAKEFLAGS += --no-print-directory

.PHONY: all build run deb dist tests test fresh-test windows test-windows web test-web run-web bench bench-windows bench-web fuzz screenshot uninstall clean

all: build

# The game alone, for a quick first start, with only what building and playing need; make test
# installs its own tools and builds the rest.
build:
	@scripts/install-deps.sh play
	@scripts/configure.sh $(BUILD) -DBUILD_TESTING=OFF
	@cmake --build $(BUILD) -j $(JOBS) --target hollowmint

run: build
	@scripts/run.sh $(BUILD)/hollowmint

# build/hollowmint_VERSION_ARCH.deb, from the same install rules as cmake --install. The umask is
# dpkg-buildpackage's, so that the package's modes are the same whoever builds it.
deb: build
	@rm -f $(BUILD)/hollowmint_*.deb
	@cd $(BUILD) && umask 022 && cpack >/dev/null
	@ls $(BUILD)/hollowmint_*.deb

# build/hollowmint-VERSION.tar.gz, for packagers: the committed tree under hollowmint-VERSION/, the
# same bytes for the same commit.
# The version is the changelog's top entry's, and VERSION~dev while that entry is UNRELEASED, as CMake
# names the package.
VERSION = $(shell sed -n '1{s/^hollowmint (\(.*\)) UNRELEASED;.*/\1~dev/p;t;s/^hollowmint (\(.*\)) .*/\1/p;}' doc/changelog)
dist:
	@mkdir -p $(BUILD)
	@git archive --format=tar.gz --prefix=hollowmint-$(VERSION)/ --output=$(BUILD)/hollowmint-$(VERSION).tar.gz HEAD
	@ls $(BUILD)/hollowmint-$(VERSION).tar.gz

# GL names the Mesa driver to draw with: zink, over lavapipe (OpenGL on Vulkan), or a Gallium
# rasterizer such as softpipe. Mesa falls back to another without a word, so the drawing tests fail
# unless the renderer is the one named, and the run ends with the renderer's name and the texture
# limits it drew under, its own and the smaller ones that the smallgl tests give it.
GL ?=
# The tests run in the plain build, then under AddressSanitizer and UndefinedBehaviorSanitizer, all but
# licence and release, which read the source alone. SANITIZE=no skips the sanitized build: fresh-test's
# emulated architectures, where AddressSanitizer's shadow memory takes all the machine has, and zink,
# whose lavapipe reads memory it has freed.
ifeq ($(GL),zink)
DRIVER := MESA_LOADER_DRIVER_OVERRIDE=zink LIBGL_ALWAYS_SOFTWARE=1 XDG_RUNTIME_DIR=$(CURDIR)/$(TESTED)/runtime
SANITIZE ?= no
UNSANITIZED := : zink over lavapipe reads memory it has freed, which AddressSanitizer stops
else
DRIVER := $(if $(GL),GALLIUM_DRIVER=$(GL))
SANITIZE ?= yes
endif
# make tests builds them, in build-test/ and build-sanitize/, which the game's own targets leave alone,
# to be run one at a time; make test builds and runs them all.
tests:
	@scripts/install-deps.sh play test $(filter zink,$(GL))
	@scripts/configure.sh $(TESTED) -DBUILD_TESTING=ON
	@cmake --build $(TESTED) -j $(JOBS)
ifneq ($(SANITIZE),no)
	@cmake -S . -B $(SANITIZED) -DHOLLOWMINT_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZED) -j $(JOBS)
endif

CTEST := $(DRIVER) HOLLOWMINT_RENDERER=$(GL) ctest --output-on-failure -j $(JOBS)
test: tests
	@mkdir -p -m 700 $(TESTED)/runtime
	@cd $(TESTED) && $(CTEST)
ifeq ($(SANITIZE),no)
	@echo "test: the sanitized build is skipped (SANITIZE=no)$(UNSANITIZED)"
else
	@cd $(SANITIZED) && $(CTEST)
endif
	@echo "test: drawn by $$(grep -m 1 -h -o 'renderer: .*' $(TESTED)/Testing/Temporary/LastTest.log | cut -c 11-)"
	@echo "test: under these limits: $$(grep -h -o 'limits: .*' $(TESTED)/Testing/Temporary/LastTest.log | cut -c 9- | \
		sort -u | paste -sd ';' | sed 's/;/; /g')"

# The game for 64-bit Windows, cross-compiled with MinGW-w64, with freeglut, libpng and DevIL built from
# Debian's sources: build-windows/hollowmint-VERSION-windows-x86_64.zip and hollowmint-VERSION-setup.exe.
WINDOWS := build-windows
WINDOWSDEPS := windows
WINDOWSTESTS := OFF
windows:
	@scripts/install-deps.sh $(WINDOWSDEPS)
	@scripts/libraries.sh windows $(WINDOWS)/libraries
	@cmake -S . -B $(WINDOWS)/game --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=scripts/mingw-w64.cmake \
		-DCMAKE_PREFIX_PATH=$(CURDIR)/$(WINDOWS)/libraries/prefix -DBUILD_TESTING=$(WINDOWSTESTS) >/dev/null
	@cmake --build $(WINDOWS)/game -j $(JOBS)
	@scripts/windows-package.sh $(WINDOWS)/game/hollowmint.exe $(WINDOWS)/game/hollowmint.ico \
		$(WINDOWS)/libraries/prefix $(WINDOWS) $(VERSION)

# The same, with its tests, run under Wine; the Linux build's drawing test draws what the Windows
# build's pictures are compared with.
test-windows: WINDOWSDEPS := windows test-windows
test-windows: WINDOWSTESTS := ON
test-windows: windows
	@scripts/install-deps.sh play test
	@scripts/configure.sh $(TESTED) -DBUILD_TESTING=ON
	@cmake --build $(TESTED) -j $(JOBS) --target drawing_test
	@scripts/test-windows.sh $(WINDOWS) $(VERSION) $(TESTED)

# The game for the browser, built with emscripten, with zlib, libpng and DevIL from Debian's sources:
# build-web/hollowmint-VERSION-web.zip, for a web host, and build-web/hollowmint-VERSION.html, one file
# that plays offline. emcc finds Debian's JavaScript modules on NODE_PATH. The libraries' ILUT has no
# OpenGL, so the game makes its textures itself.
WEB := build-web
WEBDEPS := web
WEBTESTS := OFF
web: export NODE_PATH := /usr/share/nodejs
web:
	@scripts/install-deps.sh $(WEBDEPS)
	@scripts/libraries.sh web $(WEB)/libraries
	@cmake -S . -B $(WEB)/game --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=scripts/emscripten.cmake \
		-DCMAKE_PREFIX_PATH=$(CURDIR)/$(WEB)/libraries/prefix -DCMAKE_BUILD_TYPE=Release \
		-DHOLLOWMINT_ILUT_OPENGL=OFF -DBUILD_TESTING=$(WEBTESTS) >/dev/null
	@cmake --build $(WEB)/game -j $(JOBS)
	@scripts/web-package.sh $(WEB)/game $(WEB)/libraries/prefix $(WEB) $(VERSION)

# The same, with the rules test built too; then the tests: the rules under node, the page played in
# headless Chromium and Firefox ESR; the Linux build draws what their first screens are compared with.
test-web: WEBDEPS := web test-web
test-web: WEBTESTS := ON
test-web: web
	@scripts/install-deps.sh play test
	@scripts/configure.sh $(TESTED) -DBUILD_TESTING=ON
	@cmake --build $(TESTED) -j $(JOBS) --target hollowmint sameround
	@scripts/test-web.sh $(WEB) $(VERSION) $(TESTED)

# The page, served on this machine alone, at the address it prints.
run-web: web
	@emrun --no_browser --hostname 127.0.0.1 $(WEB)/hollowmint-$(VERSION)-web/index.html

# make test on a fresh Debian tree of RELEASE and ARCH (this machine's if not given), then its package
# installed, played and purged in another; needs root, several minutes and a few GB.
fresh-test:
	@scripts/fresh-test.sh $(RELEASE) $(ARCH)

# The benchmark on an X server of its own, then the real game's shares of a core and the costliest strips.
bench: build
	@scripts/install-deps.sh bench
	@cmake --build $(BUILD) --target hollowmint-bench fakepad -j $(JOBS)
	@scripts/bench.sh $(BUILD)/hollowmint-bench

# The Windows build's frame rate and start-up under Wine, beside the Linux build's, and each one's
# start-up against its floor.
bench-windows: build windows
	@scripts/install-deps.sh bench test-windows
	@cmake --build $(BUILD) --target hollowmint-floor fakepad -j $(JOBS)
	@cmake --build $(WINDOWS)/game --target hollowmint-floor fakepad -j $(JOBS)
	@scripts/bench-windows.sh $(BUILD)/hollowmint $(WINDOWS)/game/hollowmint.exe $(WINDOWS)/wine

# The browser build's frame rate, first frame and shares of a core in Chromium and Firefox ESR, beside
# the Linux build's, and its sizes.
bench-web: build web
	@scripts/install-deps.sh bench test-web
	@scripts/bench-web.sh $(BUILD)/hollowmint $(WEB) $(VERSION)

# The strip loader under clang's libFuzzer for FUZZ_SECONDS; a crash fails it and is kept for make test.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DHOLLOWMINT_SANITIZE=ON \
		-DHOLLOWMINT_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target hollowmint-fuzz
	@scripts/fuzz.sh $(FUZZ)/hollowmint-fuzz $(FUZZ_SECONDS)

screenshot: build
	@scripts/install-deps.sh screenshot
	@scripts/screenshot.sh $(BUILD)/hollowmint

# Removes what cmake --install put in place, as its manifest lists it.
uninstall:
	@scripts/uninstall.sh $(BUILD)/install_manifest.txt

clean:
	rm -rf $(BUILD) $(TESTED) $(SANITIZED) $(FUZZ) $(WINDOWS) $(WEB)
