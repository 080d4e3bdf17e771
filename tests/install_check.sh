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
