#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds kymata (installing what is missing) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kymata_install_packages "${KYMATA_PACKAGES[@]}"
kymata_configure "${KYMATA_BUILD}" -DCMAKE_BUILD_TYPE=Release
cmake --build "${KYMATA_BUILD}" --parallel "$(nproc)" --target kymata
exec "${KYMATA_BUILD}/kymata" "$@"
