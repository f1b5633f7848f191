#!/usr/bin/env bash
# Installs what the test suites need when it is missing: Debian packages (as
# root) and the npm packages of the lockfile. Without root it names the missing
# packages and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# command-or-file  debian-package
NEEDS=(
  "cmake cmake"
  "g++ g++"
  "make make"
  "git git"
  "node nodejs"
  "npm npm"
  "java default-jre-headless"
  "chromium chromium"
  "x86_64-w64-mingw32-g++ g++-mingw-w64-x86-64-win32"
  "wine wine"
  "/usr/lib/wine/wine64 wine64"
  "xvfb-run xvfb"
  "xauth xauth"
  "xdotool xdotool"
  "import imagemagick"
  "xwd x11-apps"
  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc fonts-noto-cjk"
  "/usr/src/googletest/CMakeLists.txt googletest"
  "/usr/include/gtest/gtest.h libgtest-dev"
  "clang-format clang-format"
  "espeak-ng espeak-ng"
  "sox sox"
  "lame lame"
  "zip zip"
  "unzip unzip"
  "ffprobe ffmpeg"
)
# CI builds the native programs with clang too (scripts/test.sh, preset ci-clang).
if [[ ${CI:-} == true ]]; then
  NEEDS+=("clang++ clang")
fi

missing=()
for need in "${NEEDS[@]}"; do
  what=${need% *}
  pkg=${need##* }
  if [[ $what == /* ]]; then
    [[ -e $what ]] || missing+=("$pkg")
  else
    command -v "$what" >/dev/null 2>&1 || missing+=("$pkg")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "missing Debian packages: ${missing[*]}" >&2
    echo "install them as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "installing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# vnu-jar's postinstall would try to download a JDK; the jar ships in the package.
if [[ ! -d node_modules ]] || ! npm ls --silent >/dev/null 2>&1; then
  npm ci --ignore-scripts --no-audit --no-fund
fi
