#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what kymata needs from Debian's packages, then configures and
# builds it with CMake into build/ (Release). Sourced by run.sh and test.sh.
set -euo pipefail

KYMATA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KYMATA_BUILD="${KYMATA_ROOT}/build"

KYMATA_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libgl-dev
  # Qt Charts' CMake package needs the OpenGL module's, which Debian ships apart.
  libqt6opengl6-dev
  # The translations: lupdate and lrelease, and their CMake package
  # (qt_add_translations).
  qt6-l10n-tools qt6-tools-dev
  fonts-liberation2
  libgtest-dev libbenchmark-dev
  # Animated pictures are written with giflib.
  libgif-dev
  # The accessibility tests switch the toolkit's accessibility on as a screen
  # reader does, through its platform interface.
  qt6-base-private-dev
  # The packaging tests: CPack's dependency scan, the checks of the desktop
  # entry, icon and metainfo, of the manual page, and of the Debian package.
  dpkg-dev file desktop-file-utils appstream man-db lintian
  # The lesson type's check through the type database.
  shared-mime-info
  # Every test binary runs a second time on a Greek desktop (el_GR.UTF-8).
  locales
  # The licence lint of the source tree.
  reuse
  # A window not yet shown asks the X11 window manager for the frame it will
  # get, so that it is sized to fit the screen with it.
  libxcb1-dev
)

kymata_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "${package}" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("${package}")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  if [[ "$(id -u)" -ne 0 ]]; then
    echo "kymata needs these Debian packages. Install them, then run this command again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# kymata_generate_greek_locale: makes el_GR.UTF-8 available (as root), the
# locale of the program's users, under which every test binary runs a second
# time (CTest entries <binary>-el, label greek).
kymata_generate_greek_locale() {
  if locale -a 2>/dev/null | grep -qi '^el_GR\.utf-\?8$'; then
    return 0
  fi
  if [[ "$(id -u)" -ne 0 ]]; then
    echo "The locale el_GR.UTF-8 is missing; as root, enable it in /etc/locale.gen and run locale-gen." >&2
    return 0
  fi
  sed -i 's/^# *el_GR.UTF-8 UTF-8$/el_GR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^el_GR.UTF-8 UTF-8$' /etc/locale.gen || echo 'el_GR.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
}

# kymata_configure DIR CMAKE_ARGS...: configures the build folder DIR.
kymata_configure() {
  local dir="$1"
  shift
  cmake -S "${KYMATA_ROOT}" -B "${dir}" "$@"
}

# kymata_build DIR CMAKE_ARGS...: configures DIR and builds everything in it.
kymata_build() {
  kymata_configure "$@"
  cmake --build "$1" --parallel "$(nproc)"
}
