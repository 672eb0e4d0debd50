#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what kymata gives a teacher's machine.
#   check-package.sh install BUILD SOURCE APPSTREAM_ID
#     installs the build into a scratch root as `cmake --install` does;
#   check-package.sh deb BUILD SOURCE APPSTREAM_ID
#     builds the Debian package with CPack and unpacks it with dpkg-deb.
# Either way the program, desktop entry, icon and metainfo must stand where
# the desktop looks for them, and pass desktop-file-validate and
# appstreamcli validate; the copyright file, the changelog, the manual page
# and the catalogues of the translations must stand where Debian keeps them;
# the lesson type must be one the type database takes, with its examples.
# The Debian package must give lintian no error and no warning.
set -euo pipefail

mode="$1"
build="$2"
source="$3"
appstream_id="$4"

scratch="$(mktemp -d)"
trap 'rm -rf "${scratch}"' EXIT
root="${scratch}/root"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case "${mode}" in
  install)
    DESTDIR="${root}" cmake --install "${build}" --prefix /usr >/dev/null
    ;;
  deb)
    (cd "${build}" && cpack -G DEB -B "${scratch}/package" >/dev/null)
    debs=("${scratch}"/package/kymata_*.deb)
    [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no kymata_*.deb"
    deb="${debs[0]}"
    [[ "$(dpkg-deb --field "${deb}" Package)" == kymata ]] || fail "the package is not named kymata"
    depends="$(dpkg-deb --field "${deb}" Depends)"
    echo "Depends: ${depends}"
    # fonts-liberation2 is declared; the Qt and C++ libraries come from the
    # binary through dpkg-shlibdeps.
    depended_on="$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"${depends}")"
    for needed in fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
      grep -qxF "${needed}" <<<"${depended_on}" || fail "Depends lacks ${needed}"
    done
    lintian --fail-on error,warning --tag-display-limit 0 "${deb}" 2> >(grep -v 'root privileges' >&2) \
      || fail "lintian finds errors or warnings in the package"
    dpkg-deb -x "${deb}" "${root}"
    ;;
  *)
    fail "unknown mode ${mode}"
    ;;
esac

# The program is the only thing in bin/: no test, benchmark or tool.
[[ "$(ls "${root}/usr/bin")" == kymata ]] || fail "usr/bin holds $(ls "${root}/usr/bin" | tr '\n' ' ')"
[[ -x "${root}/usr/bin/kymata" ]] || fail "usr/bin/kymata is not executable"
file --brief "${root}/usr/bin/kymata" | grep -q '^ELF' || fail "usr/bin/kymata is not a program"

desktop="${root}/usr/share/applications/kymata.desktop"
[[ -f "${desktop}" ]] || fail "no usr/share/applications/kymata.desktop"
desktop-file-validate "${desktop}" || fail "desktop-file-validate rejects kymata.desktop"
grep -qx 'Exec=kymata %f' "${desktop}" || fail "the desktop entry does not start kymata with a file"
grep -qx 'MimeType=application/x-kymata-lesson;' "${desktop}" || fail "the desktop entry does not open lesson files"
# Actions that start kymata on a screen, each one a screen that --screen
# takes (tests/shell's LessonsTest gives every registered screen its action).
actions="$(sed -n 's/^Actions=\(.*\);$/\1/p' "${desktop}" | tr ';' ' ')"
[[ -n "${actions}" ]] || fail "the desktop entry has no actions"
screen_usage="$(QT_QPA_PLATFORM=offscreen "${root}/usr/bin/kymata" --help | grep -F -- '--screen SCREEN')"
for screen in ${actions}; do
  grep -qw -- "${screen}" <<<"${screen_usage}" || fail "the desktop action ${screen} is no screen of kymata --screen"
  sed -n "/^\[Desktop Action ${screen}\]\$/,/^\[/p" "${desktop}" | grep -qx "Exec=kymata --screen ${screen}" \
    || fail "no desktop action starts kymata --screen ${screen}"
done
grep -qx 'Categories=Education;Science;Physics;' "${desktop}" || fail "the desktop entry's categories"
icon_name="$(sed -n 's/^Icon=//p' "${desktop}")"

icon="${root}/usr/share/icons/hicolor/scalable/apps/${icon_name}.svg"
[[ -f "${icon}" ]] || fail "no icon ${icon_name}.svg in the hicolor theme"
[[ "$(file --brief --mime-type "${icon}")" == image/svg+xml ]] || fail "the icon is not an SVG image"

# The lesson type: a shared-mime-info package that the type database takes
# (update-mime-database fails on a malformed one) and that knows *.kymata.
mime="${root}/usr/share/mime/packages/kymata.xml"
[[ -f "${mime}" ]] || fail "no usr/share/mime/packages/kymata.xml"
cp -r "${root}/usr/share/mime" "${scratch}/mime"
update-mime-database "${scratch}/mime" || fail "update-mime-database rejects kymata.xml"
grep -qx 'application/x-kymata-lesson:\*\.kymata' "${scratch}/mime/globs" \
  || fail "the type database does not know *.kymata as a lesson"

# The example lessons, each one a lesson file.
examples=("${root}"/usr/share/kymata/examples/*.kymata)
[[ ${#examples[@]} -ge 4 && -f "${examples[0]}" ]] || fail "fewer than four example lessons in usr/share/kymata/examples"
for example in "${examples[@]}"; do
  grep -q '"version": 1' "${example}" || fail "${example##*/} is not a lesson file"
done

metainfo="${root}/usr/share/metainfo/${appstream_id}.metainfo.xml"
[[ -f "${metainfo}" ]] || fail "no usr/share/metainfo/${appstream_id}.metainfo.xml"
appstreamcli validate --no-net "${metainfo}" || fail "appstreamcli rejects the metainfo"
grep -q '<launchable type="desktop-id">kymata.desktop</launchable>' "${metainfo}" \
  || fail "the metainfo does not launch kymata.desktop"

# Every screenshot the metainfo shows is one of the project's pictures.
shots="$(grep -o '[^/]*\.png</image>' "${metainfo}" | sed 's#</image>##')"
[[ "$(wc -l <<<"${shots}")" -eq 6 ]] || fail "the metainfo shows $(wc -l <<<"${shots}") screenshots, not 6"
for shot in ${shots}; do
  [[ -f "${source}/docs/screenshots/${shot}" ]] || fail "the metainfo shows ${shot}, which docs/screenshots lacks"
done

grep -q '<project_license>GPL-3.0-or-later</project_license>' "${metainfo}" \
  || fail "the metainfo does not declare the project's licence"

# Debian keeps each package's licence in its copyright file.
copyright="${root}/usr/share/doc/kymata/copyright"
[[ -f "${copyright}" ]] || fail "no usr/share/doc/kymata/copyright"
grep -qx 'License: GPL-3.0-or-later' "${copyright}" || fail "the copyright file does not give the licence"

changelog="${root}/usr/share/doc/kymata/changelog.gz"
[[ -f "${changelog}" ]] || fail "no usr/share/doc/kymata/changelog.gz"
zcat "${changelog}" | head -1 | grep -q "^kymata (" || fail "the changelog does not start with an entry of kymata"

for manual in "${root}/usr/share/man/man1/kymata.1.gz" "${root}/usr/share/man/el/man1/kymata.1.gz"; do
  [[ -f "${manual}" ]] || fail "no ${manual#"${root}/"}"
  [[ -z "$(man --warnings -E UTF-8 -l -Tutf8 -Z "${manual}" 2>&1 >/dev/null)" ]] || fail "man warns about ${manual#"${root}/"}"
done

# Every catalogue of translations/ is installed, made into a .qm.
for catalogue in "${source}"/translations/kymata_*.ts; do
  qm="$(basename "${catalogue}" .ts).qm"
  [[ -s "${root}/usr/share/kymata/translations/${qm}" ]] || fail "no usr/share/kymata/translations/${qm}"
done

echo "kymata ${mode}: program, desktop entry, icon, metainfo, copyright, changelog, manual page and translations" \
  "in place and valid"
