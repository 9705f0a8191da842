#!/usr/bin/env bash
# The OSC receiver program: messages from liblo's oscsend as text lines, hand-made packets (bundles
# too small, empty or with a bad element size, one near 2^31 after which it still hears), the usage
# text, and the address it listens on (loopback unless named).
# usage: dumposc.sh PROGRAM SOURCE_ROOT BUILD_DIR
set -u
build=$3
receiver=$build/dumpOSC
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
export XDG_RUNTIME_DIR=$work LC_ALL=C
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$receiver" >usage.out 2>usage.err
status=$?
[ "$status" = 1 ] || fail "no arguments: status $status"
grep -q "dumpOSC portno \[-showbytes\] \[-quiet\]" usage.err || fail "usage: $(cat usage.err)"
"$receiver" 0 >/dev/null 2>&1 && fail "port 0 accepted"
"$receiver" 57124 57125 >/dev/null 2>&1 && fail "two ports accepted"

port=57123
"$receiver" $port -quiet >out.txt 2>err.txt &
pid=$!
# the local socket is bound after the UDP one: once it is there, the receiver listens
for _ in $(seq 50); do
  [ -S "$work/htm$port" ] && break
  sleep 0.1
done
[ -S "$work/htm$port" ] || fail "no local socket htm$port in XDG_RUNTIME_DIR"

send() { printf "$1" >/dev/udp/127.0.0.1/$port; sleep 0.1; }
oscsend 127.0.0.1 $port /a/b ifs 3 0.5 x
sleep 0.1
oscsend 127.0.0.1 $port /n N
sleep 0.1
# ",i" and 7
send '/seven\0\0,i\0\0\0\0\0\7'
# untagged: 1000001 as an integer (its float reading is tiny): hexadecimal
send '/raw\0\0\0\0\0\17\102\101'
# 12 bytes of "#bundle": too small for its time tag
send '#bundle\0\0\0\0\1'
# an empty bundle
send '#bundle\0\0\0\0\1\0\0\0\2'
# a bundle with an element of size 0: it ends there
send '#bundle\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
# an element size just short of 2^31: the sum with its place must not wrap round past the check
send '#bundle\0\0\0\0\0\0\0\0\1\177\377\377\374/a\0\0'
# and the receiver still hears the next message
send '/alive\0\0'
sleep 0.3
# it listens on the loopback address only (the kernel's table shows 0100007F:port in hexadecimal)
grep -qi "0100007F:$(printf '%04X' $port) " /proc/net/udp || fail "not bound to the loopback address: $(cat /proc/net/udp)"
kill "$pid"
wait "$pid" 2>/dev/null
pid=

cat >expected.txt <<'OUT'
/a/b 3 0.500000 "x" 
/n [Nil]
/seven 7 
/raw 0x41420f00 
[ 100000002
]
[ 000000000
[ 000000001
/alive 
OUT
cmp -s expected.txt out.txt || fail "standard output: $(cat -A out.txt)"
grep -q "^\*\*\* ERROR: Bundle message too small (12 bytes) for time tag$" err.txt || fail "12-byte bundle: $(cat err.txt)"
grep -q "^\*\*\* ERROR: Bad size count 0 in bundle (only 4 bytes left in entire bundle)$" err.txt ||
  fail "size 0: $(cat err.txt)"

grep -q "^\*\*\* ERROR: Bad size count 2147483644 in bundle (only 4 bytes left in entire bundle)$" err.txt ||
  fail "size 0x7ffffffc: $(cat err.txt)"

# another address is taken when named, with a notice; a bad one is refused
"$receiver" $((port + 1)) -quiet -address 0.0.0.0 >any.out 2>any.err &
pid=$!
for _ in $(seq 50); do
  [ -S "$work/htm$((port + 1))" ] && break
  sleep 0.1
done
grep -qi "00000000:$(printf '%04X' $((port + 1))) " /proc/net/udp || fail "-address 0.0.0.0 not bound"
grep -q "^dumpOSC: listening on 0.0.0.0, not on the loopback address" any.err || fail "no notice: $(cat any.err)"
kill "$pid"
wait "$pid" 2>/dev/null
pid=
"$receiver" $((port + 2)) -address nowhere >/dev/null 2>&1 && fail "a bad address accepted"

[ "$failures" -eq 0 ] || exit 1
echo "dumpOSC: all good"
