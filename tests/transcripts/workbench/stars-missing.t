# without a catalogue every `star` says where it looked
home: tests/fixtures/bare-home
> star 5
 \*\*\* BSC5 catalogue not found at `.*/tests/fixtures/bare-home/resource/BSC5.bin' (re)
 *** stars are not available!
> star
 \*\*\* BSC5 catalogue not found at `.*/tests/fixtures/bare-home/resource/BSC5.bin' (re)
 *** stars are not available!
