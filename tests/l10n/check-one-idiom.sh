#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the code marks and words its texts in one way: marked
# KYMATA_TR(context, text) or KYMATA_TR_N(context, text), and worded on the
# screens through ui/Wording.h (ui::word, ui::text, ui::wordAll with
# ui::greek). Qt's own marks and tr() are not used, and only ui/Wording.cpp
# (the language spoken) and ui/Language.cpp (a catalogue's own words) look a
# text up. Comments are left out of the check.
#   check-one-idiom.sh SOURCE
set -euo pipefail

source="$1/src"
[[ -d "${source}" ]] || { echo "FAIL: no folder ${source}" >&2; exit 1; }

# Each line of code as file:line:text, without its // comment.
code() {
  find "${source}" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
    | xargs -0 grep -Hn '' | sed -E 's#^([^:]*):([0-9]+):#\1:\2:\t#; s#[[:space:]]*//.*$##'
}

other_marks='(^|[^[:alnum:]_])(tr|trUtf8|qsTr|qtTrId)[[:space:]]*\(|QT_TR(ANSLATE)?(_N)?_NOOP|QT_TRID(_N)?_NOOP|Q_DECLARE_TR_FUNCTIONS'
lookups='(^|[^[:alnum:]_])translate[[:space:]]*\('
allowed_lookups="^${source}/ui/(Wording|Language)\\.cpp:"

faults="$(code | grep -E "${other_marks}" || true)"
faults+="${faults:+$'\n'}$(code | grep -E "${lookups}" | grep -Ev "${allowed_lookups}" || true)"
if [[ -n "${faults}" ]]; then
  echo "FAIL: texts marked or worded in another way than KYMATA_TR and ui/Wording.h:" >&2
  echo "${faults}" >&2
  exit 1
fi
echo "every text is marked KYMATA_TR and worded through ui/Wording.h"
