#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUV_BUILD_TESTS=OFF -DDUV_BUILD_BENCHMARKS=OFF
cmake --build build --target duv
exec ./build/bin/duv
