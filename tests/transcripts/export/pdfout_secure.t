# secure mode: pdfout starts an outside program, so it is refused, and so is naming the program it
# would start later
args: -securely
> torus 2 3
Constructing torus knot (2, 3)
> pdfout k
 *** secure mode: no outside program is started
> pdfout -path /bin/true
 *** secure mode: no outside program is started
> pdfout -path
 *** secure mode: no outside program is started
