#!/usr/bin/env bash
# install-deps.sh — installs the Debian packages Nodarium needs to build, run and test.
# This is the one list of system packages; it installs only what is missing and is safe to run again.
set -eu

packages=(
  # build and test tools
  build-essential make cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # windows and GL: freeglut, Mesa (software rendering included), GLU and X
  freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev libgl1-mesa-dri libx11-dev libxinerama-dev
  # the drawing tests: a virtual X server and the tools that look at and drive its windows
  xvfb xauth x11-utils x11-apps xdotool binutils bc
  # the embedded scripting language; the clipboard test puts text on the X clipboard with xclip
  liblua5.4-dev xclip
  # the fuzz targets of `make fuzz`: clang with its libFuzzer and sanitizer runtimes
  clang-14 libclang-rt-14-dev
  # the PostScript and PDF pictures: ghostscript (ps2pdf, the default converter of `pdfout`, and the
  # tests' renderer) and poppler-utils (pdfinfo reads the tests' PDF files)
  ghostscript poppler-utils
  # the readers of the exported meshes, drawings, scenes and models in the export tests
  admesh python3-minimal python3-ezdxf povray libxml2-utils
  # the speech program that sings base sequences (`bptriad sing`)
  espeak-ng
)

# optional: one test reads the printed DT codes back with regina-normal when it is there; the test
# is skipped without it, so a failure to install it stops nothing
optional=(regina-normal)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

optional_missing=()
for p in "${optional[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    optional_missing+=("$p")
  fi
done

install_optional() {
  [ ${#optional_missing[@]} -eq 0 ] && return 0
  echo "install-deps: installing the optional ${optional_missing[*]}"
  $sudo apt-get install -y --no-install-recommends "${optional_missing[@]}" ||
    echo "install-deps: the optional ${optional_missing[*]} could not be installed; its test will be skipped"
}

if [ ${#missing[@]} -eq 0 ] && [ ${#optional_missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  sudo=""
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo="sudo"
  elif [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: the optional ${optional_missing[*]} is not installed; its test will be skipped"
    exit 0
  else
    echo "install-deps: these packages are missing: ${missing[*]}"
    echo "install-deps: run as root:"
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
else
  sudo=""
fi

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update || [ ${#missing[@]} -eq 0 ]
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
install_optional
