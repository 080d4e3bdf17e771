#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs.
# Usage: install_check.sh BUILD-DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/pTorvex"
desktop-file-validate "$prefix/share/applications/torvex.desktop"
for icon in 32x32/apps/torvex.png 48x48/apps/torvex.png 256x256/apps/torvex.png scalable/apps/torvex.svg; do
    test -s "$prefix/share/icons/hicolor/$icon" || { echo "missing icon $icon" >&2; exit 1; }
done
# The call viewer beside it.
test -x "$prefix/bin/torvex-sicht"
desktop-file-validate "$prefix/share/applications/torvex-sicht.desktop"
# Lesson files are a type of their own that the viewer opens.
grep -qx 'MimeType=application/x-torvex-lektion;' "$prefix/share/applications/torvex-sicht.desktop"
xmllint --noout "$prefix/share/mime/packages/torvex-sicht.xml"
mkdir -p "$prefix/mime-check"
cp -r "$prefix/share/mime/packages" "$prefix/mime-check/"
update-mime-database "$prefix/mime-check" >/dev/null 2>&1
grep -q 'application/x-torvex-lektion:\*\.torvex' "$prefix/mime-check/globs2"
for icon in 32x32/apps/torvex-sicht.png 48x48/apps/torvex-sicht.png 256x256/apps/torvex-sicht.png scalable/apps/torvex-sicht.svg; do
    test -s "$prefix/share/icons/hicolor/$icon" || { echo "missing icon $icon" >&2; exit 1; }
done
# What Debian asks beside them: licence, changelog, a manual page each, and
# programs that find their libraries where the system keeps them.
test -s "$prefix/share/doc/torvex/copyright"
gzip -t "$prefix/share/doc/torvex/changelog.gz"
for program in pTorvex torvex-sicht; do
    gzip -t "$prefix/share/man/man1/$program.1.gz"
    if readelf -d "$prefix/bin/$program" | grep -qE 'RPATH|RUNPATH'; then
        echo "$program has a library search path" >&2
        exit 1
    fi
done
echo "installed and valid"
