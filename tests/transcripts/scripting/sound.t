# the sound command's settings and refusals; the files themselves are checked by tests/scripting/sound_files.sh
> sound
sound command none
> sound base 19
 *** Frequency of 19.00Hz is outside of acceptable range (from 20 to 8000 Hz).
> sound base 8000.5
 *** Frequency of 8000.50Hz is outside of acceptable range (from 20 to 8000 Hz).
> sound base 8000
Base frequency set to 8000.00Hz.
> sound base 20
Base frequency set to 20.00Hz.
> sound base 261.63
Base frequency set to 261.63Hz.
> sound comm wiggle 3
> sound
sound command "wiggle" 3
> sound comm no
> sound
sound command none
> sound form mp3
 *** Unknown format `mp3', choose from (float | short | wav).

> sound only
> torus 2 4
Constructing 2-component torus link (2, 4)
> sound s 1
 *** can only sound proper knots
> unknot 40
> sound maxmegs 0.1
> sound big 2
261.63Hz base, 169 samples per cycle, 260.95Hz effective freq (-4.5 cents error)
522 cycles, 2.000 seconds, 0.35 megabytes (0.35).
 *** File size would exceed 0.1 megabytes, aborting...
You can increase maximum file size with command `sound maxmegs <N>' where <N> is the maximum file size in megabytes.
> sound huge 20000
261.63Hz base, 169 samples per cycle, 260.95Hz effective freq (-4.5 cents error)
 *** File size would exceed 2 Gbyte, aborting...
