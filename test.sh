#!/bin/sh
# Installs what is missing, builds The Quandrel with its tests and runs every test headless.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build-tests -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
