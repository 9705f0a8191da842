# a catalogue written in the wrong byte order is refused with the reader's text and not read again
home: tests/fixtures/stars-big-endian-home
> star 5
 *** BSC5: unexpected header (not the standard 32-byte entry format; wrong file or wrong byte order?)
> star 5
