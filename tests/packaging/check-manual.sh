#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the manual page says what `kymata --help` says: the same
# options, every screen, every example, and the exit statuses; and that man
# reads it without a warning.
#   check-manual.sh KYMATA MANUAL
set -euo pipefail

kymata="$1"
manual="$2"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

warnings="$(man --warnings -E UTF-8 -l -Tutf8 -Z "${manual}" 2>&1 >/dev/null)"
[[ -z "${warnings}" ]] || fail "man warns about $(basename "${manual}"): ${warnings}"

# The page as a reader sees it, each paragraph on one line.
page="$(MANWIDTH=1000 man -E UTF-8 -l -P cat "${manual}" 2>/dev/null | sed 's/[‐−]/-/g')"
help="$("${kymata}" --lang en --help)"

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

exit_section="$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"${page}")"
for status in 0 1 2; do
  grep -qE "^ +${status} " <<<"${exit_section}" || fail "the manual page does not give exit status ${status}"
done
for status in 1 2; do
  grep -q "exit status ${status}" <<<"${help}" || fail "--help does not give exit status ${status}"
done

echo "kymata.1 gives the $(wc -l <<<"${help_options}") options, the screens and the examples of --help"
