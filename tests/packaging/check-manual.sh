#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the manual page in a language says what `kymata --help` says
# in it: the same options, every screen, every example, and the exit
# statuses; and that man reads it without a warning.
#   check-manual.sh KYMATA MANUAL [LANGUAGE]   (LANGUAGE: en, the default, or el)
set -euo pipefail

kymata="$1"
manual="$2"
language="${3:-en}"
case "${language}" in
  en) exit_heading="EXIT STATUS" exit_words="exit status" ;;
  el) exit_heading="ΚΑΤΑΣΤΑΣΗ ΕΞΟΔΟΥ" exit_words="κατάσταση εξόδου" ;;
  *) echo "FAIL: no manual page check for the language ${language}" >&2; exit 1 ;;
esac

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

warnings="$(man --warnings -E UTF-8 -l -Tutf8 -Z "${manual}" 2>&1 >/dev/null)"
[[ -z "${warnings}" ]] || fail "man warns about $(basename "${manual}"): ${warnings}"

# The page as a reader sees it, each paragraph on one line.
page="$(MANWIDTH=1000 man -E UTF-8 -l -P cat "${manual}" 2>/dev/null | sed 's/[‐−]/-/g')"
help="$("${kymata}" --lang "${language}" --help)"

options_of() {
  grep -oE -- '--[a-z][a-z0-9]*' | sort -u
}
help_options="$(options_of <<<"${help}")"
page_options="$(options_of <<<"${page}")"
[[ "${help_options}" == "${page_options}" ]] \
  || fail "options differ (< --help, > manual page):"$'\n'"$(diff <(echo "${help_options}") <(echo "${page_options}") || true)"

# The screens --help lists (a line with the screen's name, then its first option).
while read -r screen; do
  grep -qE "^ +${screen}( |$)" <<<"${page}" || fail "the manual page lacks the screen ${screen}"
done < <(grep -oE '^  [a-z]+ +--' <<<"${help}" | awk '{print $1}')

while read -r example; do
  grep -qF -- "${example}" <<<"${page}" || fail "the manual page lacks the example: ${example}"
done < <(grep -E '^  kymata ' <<<"${help}" | sed 's/^ *//')

exit_section="$(sed -n "/^${exit_heading}\$/,/^[^[:space:]]/p" <<<"${page}")"
for status in 0 1 2; do
  grep -qE "^ +${status} " <<<"${exit_section}" || fail "the manual page does not give exit status ${status}"
done
for status in 1 2; do
  grep -q "${exit_words} ${status}" <<<"${help}" || fail "--help does not give exit status ${status}"
done

echo "kymata.1 (${language}) gives the $(wc -l <<<"${help_options}") options, the screens and the examples of --help"
