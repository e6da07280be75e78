# The two commands of the README. Everything else is CMake.
SAMPLE    ?= samples/meadow
JOBS      ?= $(shell nproc)
RELEASE   := build/release
TESTBUILD := build/test

.PHONY: run test deps release clean

deps:
	@bash tools/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_BUILD_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)
	cmake --install $(RELEASE) --prefix $(SAMPLE)

# Builds Release, lays the editor's binaries into the sample project's bin/ and starts it there.
run: release
	cd $(SAMPLE)/bin && ./OrvantaEditor

# Builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test headless.
# clang compiles it: about half of GCC's CPU time for the sanitized build, and its sanitizers also catch
# enumerations loaded with values outside their range.
test: deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON \
		-DCMAKE_CXX_COMPILER=clang++
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) \
		|| { bash $(CURDIR)/tools/test-failures.sh $(CURDIR)/$(TESTBUILD); exit 1; }

clean:
	rm -rf build
