#!/bin/sh
# Installs what is missing, builds The Quandrel and starts it.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target quandrel -j "$(nproc)"
exec build/src/quandrel
