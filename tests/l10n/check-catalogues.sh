#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every catalogue in translations/ is complete for the code as it
# stands: a copy of each is brought up to date with lupdate, as the
# update_translations target does, and must then hold no unfinished message
# (a text of the code without a translation, or one changed since it was
# translated) and no vanished one (a translation of a text the code no longer
# has).
#   check-catalogues.sh LUPDATE SOURCE LUPDATE_OPTIONS...
set -euo pipefail

lupdate="$1"
source="$2"
shift 2

scratch="$(mktemp -d)"
trap 'rm -rf "${scratch}"' EXIT

status=0
shopt -s nullglob
catalogues=("${source}"/translations/kymata_*.ts)
((${#catalogues[@]} > 0)) || { echo "FAIL: no catalogue in ${source}/translations" >&2; exit 1; }
for catalogue in "${catalogues[@]}"; do
  name="$(basename "${catalogue}")"
  cp "${catalogue}" "${scratch}/${name}"
  "${lupdate}" -silent "$@" "${source}/src" -ts "${scratch}/${name}"
  # Each <message> on one line, so that a faulty one can be named by its source.
  faults="$(tr '\n' ' ' <"${scratch}/${name}" | sed 's#</message>#</message>\n#g' \
    | grep -E 'type="(unfinished|vanished|obsolete)"' \
    | sed -E 's#.*<source>([^<]*)</source>.*type="([a-z]+)".*#\2: \1#' || true)"
  if [[ -n "${faults}" ]]; then
    echo "FAIL: ${name} is not complete for the code; run the update_translations target and translate:" >&2
    echo "${faults}" >&2
    status=1
  else
    echo "${name}: every text of the code translated, none left over"
  fi
done
exit "${status}"
