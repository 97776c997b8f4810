#!/bin/sh
# Installs what is missing, builds The Quandrel and starts it.
#
#   ./run.sh                        build and start it from the build folder
#   ./run.sh --install [PREFIX]     build, install it under PREFIX (default ~/.local)
#                                   with its desktop entry and icons, and start it
#   ./run.sh --uninstall [PREFIX]   remove what --install put under PREFIX; the
#                                   roster and saved player lists stay
set -eu
# The program starts in the folder run.sh was called from, so that its Save
# and Load dialogs open there; the build happens in the source folder.
caller="$(pwd)"
cd "$(dirname "$0")"
source="$(pwd)"

mode="${1:-}"
prefix="${2:-$HOME/.local}"
case "$mode" in
  ""|--install|--uninstall) ;;
  *) echo "usage: $0 [--install [PREFIX] | --uninstall [PREFIX]]" >&2; exit 2 ;;
esac
case "$prefix" in
  /*) ;;
  *) prefix="$(pwd)/$prefix" ;;
esac

# Runs a command as root when the prefix is not the user's to write.
as_owner() {
  target="$prefix"
  while [ ! -e "$target" ]; do target="$(dirname "$target")"; done
  if [ -w "$target" ] || [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Lets the desktop see the change at once where it keeps caches of entries and icons.
refresh_desktop() {
  icons="$prefix/share/icons/hicolor"
  if [ -f "$icons/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null; then
    as_owner gtk-update-icon-cache -q -t -f "$icons" || true
  fi
  if [ -f "$prefix/share/applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null; then
    as_owner update-desktop-database -q "$prefix/share/applications" || true
  fi
}

if [ "$mode" = --uninstall ]; then
  tools/install-deps.sh qt6-tools-dev qt6-translations-l10n
  as_owner cmake -DPREFIX="$prefix" -P data/Uninstall.cmake
  refresh_desktop
  exit 0
fi

tools/install-deps.sh qt6-tools-dev qt6-translations-l10n
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target quandrel quandrel_icons -j "$(nproc)"

if [ "$mode" = --install ]; then
  as_owner cmake --install build --prefix "$prefix"
  refresh_desktop
  echo "Installed under $prefix: find The Quandrel among the desktop's games, or run $prefix/bin/quandrel"
  cd "$caller"
  exec "$prefix/bin/quandrel"
fi
cd "$caller"
exec "$source/build/src/quandrel"
