#!/bin/sh
# Installs the Debian packages that building and testing need, when any is missing.
# Usage: tools/install-deps.sh [extra-package ...]
set -eu

# qt6-httpserver-dev and qt6-websockets-dev: the browser scoreboard's server.
# qt6-multimedia-dev: the room's cues (Qt Multimedia, which plays them through the sound server).
packages="cmake g++ make qt6-base-dev qt6-httpserver-dev qt6-websockets-dev qt6-multimedia-dev libgl-dev fonts-liberation2 fonts-dejavu-core $*"

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    sudo=""
  else
    sudo="sudo"
  fi
  echo "Installing:$missing"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
