#!/usr/bin/env bash
# Builds kymata (installing what is missing) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kymata_install_packages "${KYMATA_PACKAGES[@]}"
kymata_build "${KYMATA_BUILD}" -DCMAKE_BUILD_TYPE=Release
exec "${KYMATA_BUILD}/kymata" "$@"
