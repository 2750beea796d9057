#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what the desktop gets: the program, its
# desktop entry and its icon at 16 and 32 pixels in the hicolor theme.
# Usage: install.sh CMAKE BUILD-DIRECTORY
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/physicstest" ] || fail "bin/physicstest is not installed"

entry=$prefix/share/applications/physicstest.desktop
[ -f "$entry" ] || fail "the desktop entry is not installed"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
for line in 'Type=Application' 'Name=Тест по физике' \
    'Comment=Десять вопросов о силах и законах Ньютона' 'Exec=physicstest' 'Icon=physicstest' \
    'Categories=Education;Science;Physics;'; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks the line $line"
done

for size in 16 32; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/physicstest.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    # A PNG file: its signature, then width and height as big-endian numbers at bytes 16 to 23.
    [ "$(od -An -tx1 -N8 "$icon" | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$icon is no PNG file"
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
    [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height pixels"
done
echo "installed: program, desktop entry, icons at 16 and 32 pixels"
