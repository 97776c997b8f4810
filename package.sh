#!/bin/sh
# Builds the Debian package quandrel_<version>_<arch>.deb in this folder: installs
# what is missing, builds a release build in build-package with Debian's own
# compiler and hardening flags, and packs it with CPack. Install it with
#   sudo apt-get install ./quandrel_*.deb
# and remove it with
#   sudo apt-get remove quandrel
set -eu
cd "$(dirname "$0")"

tools/install-deps.sh dpkg-dev file qt6-tools-dev qt6-translations-l10n
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build build-package -j "$(nproc)"
rm -f build-package/quandrel_*.deb
(cd build-package && cpack -G DEB)
cp build-package/quandrel_*.deb .
ls quandrel_*.deb
