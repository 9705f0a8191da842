# running securely, the Alexander helper is never started
args: -securely
> torus 2 5
Constructing torus knot (2, 5)
> alex -1
 *** running securely: no outside program is started
> det
 *** running securely: no outside program is started
