#!/usr/bin/env bash
# Sets up, builds and starts Kravelo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kravelo -j"$(nproc)"
exec ./build/kravelo "$@"
