# the HOMFLY polynomial by the legacy road: the crossing file (and one it cannot write, a FIFO or a folder
# that takes no file, whose complaint ends its line), the three layouts, the unknot, a program that
# answers nothing (the bad knot saved), and the options
> homfly legacy
nothing loaded
> torus 2 5
Constructing torus knot (2, 5)
> homfly legacy
using legacy HOMFLY calculation
> homfly cf.txt
3L^4 + 2L^6 - 4M^2L^4 - M^2L^6 + M^4L^4
crossing data written to file `cf.txt'
> lua . os.execute('mkfifo w15.hf')
> homfly w15.hf > said.txt
 *** `w15.hf' is not a regular file
can't open temporary file `w15.hf'
> lua . io.write(io.open('said.txt'):read('a'), '|\n')
 *** `w15.hf' is not a regular file
can't open temporary file `w15.hf'
|
> lua . print(io.open('cf.txt'):read('a'))
1

10

0 1  1 -1  2 1  3 -1  4 1  0 -1  1 1  2 -1  3 1  4 -1  

0 -1
1 -1
2 -1
3 -1
4 -1

> homfly -1
> homfly option mathematica
> homfly
CForm [Factor [3L^4 + 2L^6 - 4M^2L^4 - M^2L^6 + M^4L^4
]]
> homfly option oneline
> homfly
@3L^4 + 2L^6 - 4M^2L^4 - M^2L^6 + M^4L^4@
> homfly option
> torus 2 3
Constructing torus knot (2, 3)
> homfly
 - 2L^2 - L^4 + M^2L^2
> homfly option bogus
 *** unknown option `bogus' (1)
> homfly option savebad bad
bad knots causing `homfly' to crash will be saved as `bad*.k'
> homfly executable ND-alex
HOMFLY executable set to `ND-alex'
> homfly
 *** ALERT: Auxilary program `ND-alex' may have crashed (exit status 2),                  remove core file?
You will probably want to remove the file `core'.
knot saved to `bad0.k'
> homfly option savebad
not saving bad knots
> homfly executable nosuch
HOMFLY executable set to `nosuch'
> homfly
 *** can't open pipe!
> unknot
> homfly
1
> cd /proc
> homfly w15.hf
 *** can't open file `w15.hf'
can't open temporary file `w15.hf'
> homfly legacy
not using legacy HOMFLY calculation
