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
  # the start-layout tests run the windows under two window managers: openbox publishes its frames and
  # the usable area, twm publishes neither
  openbox twm
  # the helper tests find the program's helper processes (pgrep, ps); the number test makes a
  # decimal-comma locale from the locales package's sources
  procps locales
  # the log test fills a small tmpfs that it mounts in a namespace of its own (util-linux's unshare is
  # essential; mount is not)
  mount
  # the embedded scripting language; the clipboard test puts text on the X clipboard with xclip
  liblua5.4-dev xclip
  # the fuzz targets of `make fuzz`: clang with its libFuzzer and sanitizer runtimes
  clang-14 libclang-rt-14-dev
  # the PostScript and PDF pictures: ghostscript (ps2pdf, the default converter of `pdfout`, and the
  # tests' renderer) and poppler-utils (pdfinfo reads the tests' PDF files)
  ghostscript poppler-utils
  # the readers of the exported meshes, drawings, scenes and models in the export tests
  admesh python3-minimal python3-ezdxf povray libxml2-utils
  # the Delaunay view's triangulator (header-only), and the tests' outside readers of the MRC maps
  # (python3-mrcfile with the system's python, and numpy for the pictures' pixels) and of the OBJ meshes
  # (assimp)
  libcgal-dev python3-mrcfile python3-numpy assimp-utils
  # sound, MIDI, speech, notifications and OSC: FluidSynth and its General MIDI sound font, D-Bus
  # (dbus-daemon runs the tests' private bus), OpenAL Soft, the speech program; sox measures pitches
  # and liblo-tools' oscsend is the tests' OSC client
  libfluidsynth-dev timgm6mb-soundfont libdbus-1-dev dbus dbus-daemon libopenal-dev espeak-ng sox liblo-tools
  # the outside helpers: exact polynomial determinants (FLINT), HOMFLY, planar embeddings (Boost Graph)
  libflint-dev libhomfly-dev libboost-graph-dev
  # the diagram constructor's test: knots, DT codes and polynomials from Regina (never linked)
  regina-normal
  # the image encoders of `imgout` (PNG, JPEG, TIFF, GIF, JPEG 2000); the image tests read the files
  # back with ImageMagick's identify and convert
  libpng-dev libjpeg-dev libtiff-dev libgif-dev libopenjp2-7-dev imagemagick-6.q16
)

# optional packages: a test of one is skipped when it could not be installed (none at present)
optional=()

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
