#!/usr/bin/env bash
# Builds kymata with its tests (installing what is missing) and runs the
# whole suite headless. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kymata_install_packages "${KYMATA_PACKAGES[@]}"
kymata_build "${KYMATA_BUILD}" -DCMAKE_BUILD_TYPE=Release

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${KYMATA_BUILD}" --output-on-failure --parallel "$(nproc)"
