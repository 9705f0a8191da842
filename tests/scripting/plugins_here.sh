#!/usr/bin/env bash
# Plug-ins that lie in the working folder, found there through the execute path's "." entry, load from
# it: a named plug-in and the hedgehog generator, with no library search that could find them elsewhere.
# The named one's callback sends a command line through the host before it reads its text, and still
# reads the text it was handed.
# usage: plugins_here.sh PROGRAM SOURCE_ROOT BINARY_DIR
set -u
program=$(readlink -f "$1")
root=$2
plugins=$(readlink -f "$3/test-plugins")
source "$root/tests/support/check_script.sh"
# the system's library search must not know the test plug-ins' folder
unset LD_LIBRARY_PATH

cp "$plugins/librelay.so" "$plugins/libgenHH.so" .
printf '%s\n' "plugin load relay" "plugin call relay hello" "plugin genHH 6" "param nbeads" "exit" |
  timeout 60 "$program" -nographics >console.txt 2>&1
# what each line said, without the prompts and the banner
sed -n -e 's/^Nodarium> //' -e '/^space for/,$p' console.txt | grep -v '^$' | sed '/^Exiting Nodarium$/d' >said.txt
cat >expected.txt <<'EOF'
space for 10 plugins allocated
looking for `librelay.so'
loaded plugin from `librelay.so'
plugin callback is `relay'
one two three four
relay plug-in read `hello'
loaded plugin from `libgenHH.so'
generalized hedgehog knot created with 6 edges
nbeads = 6
EOF
diff expected.txt said.txt >diff.txt || fail "the plug-ins in the working folder:
$(cat diff.txt)"

[ "$failures" = 0 ] || { cat console.txt; exit 1; }
echo "plug-ins in the working folder load, and a callback keeps its text"
