#!/usr/bin/env bash
# Puts the project's copyright and licence lines at the top of every source,
# script and build file of the tree that lacks them:
#   // SPDX-FileCopyrightText: 2026 The kymata authors
#   // SPDX-License-Identifier: GPL-3.0-or-later
# with // in C++ and # in shell scripts and CMake files; a script keeps its
# #! line first. Files that cannot carry such lines are covered by
# .reuse/dep5. Running it again changes nothing.
#   tools/add-spdx-headers.sh [TREE]   (default: the tree this script is in)
set -euo pipefail

# The lines below name the header lines only to write them; the licence
# linter is told not to read them as this script's own.
# REUSE-IgnoreStart
tree="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
copyright="SPDX-FileCopyrightText: 2026 The kymata authors"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment mark of a file's kind, or nothing for a file that is left alone.
comment_mark() {
  case "$1" in
    *.cpp | *.h) echo "//" ;;
    *.sh | */CMakeLists.txt | CMakeLists.txt | *.cmake) echo "#" ;;
  esac
}

add_header() {
  local file="$1" mark="$2"
  local scratch
  scratch="$(mktemp)"
  {
    if [[ "$(head -c 2 "${file}")" == "#!" ]]; then
      head -n 1 "${file}"
      printf '%s %s\n%s %s\n' "${mark}" "${copyright}" "${mark}" "${licence}"
      tail -n +2 "${file}"
    else
      printf '%s %s\n%s %s\n\n' "${mark}" "${copyright}" "${mark}" "${licence}"
      cat "${file}"
    fi
  } >"${scratch}"
  # Rewrite in place, so that the file keeps its mode (scripts stay executable).
  cat "${scratch}" >"${file}"
  rm -f "${scratch}"
}

cd "${tree}"
# Every file of the tree that git does not ignore, tracked or new.
git ls-files --cached --others --exclude-standard -z | while IFS= read -r -d '' file; do
  [[ -f "${file}" ]] || continue
  mark="$(comment_mark "${file}")"
  [[ -n "${mark}" ]] || continue
  if head -n 5 "${file}" | grep -q 'SPDX-License-Identifier:'; then
    continue
  fi
  add_header "${file}" "${mark}"
  echo "${file}"
done
# REUSE-IgnoreEnd
