#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds kymata with its tests (installing what is missing) and runs the
# whole suite headless twice: in the release build, then in a debug build
# with AddressSanitizer and UndefinedBehaviorSanitizer, where table indices
# are checked too and the first sanitizer report fails the run. The sanitized
# pass leaves out what sanitizers add nothing to: the Greek desktop's second
# run of every binary (the release pass has it), and the packaging, licence
# and catalogue checks, which run tools rather than the program's code.
# Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kymata_install_packages "${KYMATA_PACKAGES[@]}"
kymata_generate_greek_locale

export QT_QPA_PLATFORM=offscreen

echo "== Release build"
kymata_build "${KYMATA_BUILD}" -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "${KYMATA_BUILD}" --output-on-failure --parallel "$(nproc)"

echo "== Sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer)"
kymata_build "${KYMATA_ROOT}/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKYMATA_SANITIZE=ON \
  -DKYMATA_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir "${KYMATA_ROOT}/build-sanitize" --output-on-failure --parallel "$(nproc)" \
    --label-exclude '^(greek|packaging|licence|l10n)$'
