#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine; does nothing when all is there.
set -euo pipefail

packages=(
	build-essential cmake ninja-build pkg-config lld clang libclang-rt-dev
	qtbase5-dev qtbase5-dev-tools qttools5-dev-tools libqt5svg5-dev
	libgtest-dev zlib1g-dev liblz4-dev
	libzstd-dev
	libjpeg62-turbo-dev
	libpng-dev
	libtiff-dev libopenexr-dev libfontconfig-dev
	fonts-roboto-unhinted
	qttranslations5-l10n fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
	dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
