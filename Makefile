# The two commands of the README:
#   make run    installs what is missing, builds and starts vemo
#   make test   installs what is missing, builds and runs the whole test suite
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run test build deps clean

run: build
	./$(BUILD)/vemo

# The whole suite includes the install and package checks, whose tools
# come with --package.
test: DEPS_FLAGS = --package
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	./scripts/install-deps $(DEPS_FLAGS)

clean:
	rm -rf $(BUILD)
