#!/usr/bin/env bash
# Installs what is needed, builds everything (tests and benchmarks) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${DUV_BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build"
export DUV_REQUIRE_WMF2SVG=1  # the install script provides wmf2svg: its tests must run
export DUV_REQUIRE_PDFTOTEXT=1  # and pdftotext, which reads the printed pages back
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
