# psout's console side: no beads gives nothing to output; the two passes, the sort (or the notice
# when pssort is 0) and the reply with the extension appended unless the name ends in it (case
# ignored); a psmode without a prologue complains; a phantom extent without width is refused; the
# broken style reverts to the scratch-file method and its console steps; pspattern; the ball-and-stick
# writer with its subdivision limit; pdfout's converter path and a converter that cannot run
> delete all
> psout
nothing to output
> pdfout
nothing to output
> torus 2 3
Constructing torus knot (2, 3)
> psout picture
finding scale factors -- done  writing raw data -- done  sorting -- done.
writing PostScript - 0% 	- 12% 	- 25% 	- 38% 	- 50% 	- 62% 	- 75% 	- 88% 	- Done.
PostScript written to file `picture.eps'.
> pssort = 0
> psout unsorted.EPS
finding scale factors -- done  writing raw data -- done  
*** NOT sorting *** -- done.
writing PostScript - 0% 	- 12% 	- 25% 	- 38% 	- 50% 	- 62% 	- 75% 	- 88% 	- Done.
PostScript written to file `unsorted.EPS'.
> pssort = 1
> smart = false
> psmode = 7
> psout unknown
finding scale factors -- done  writing raw data -- done  sorting -- done.
writing PostScript 
 *** Unknown psmode.
- 0% 	- 4% 	- 7% 	- 11% 	- 14% 	- 18% 	- 21% 	- 25% 	- 28% 	- 32% 	- 35% 	- 39% 	- 42% 	- 46% 	- 50% 	- Done.
PostScript written to file `unknown.eps'.
> psmode = 46
> psout nopieces
finding scale factors -- done  writing raw data -- done  sorting -- done.
writing PostScript 
 *** Unknown psmode.
- Done.
PostScript written to file `nopieces.eps'.
> psmode = 0
> psout shaded.ps
finding scale factors -- done  writing raw data -- done  sorting -- done.
writing PostScript - 0% 	- 4% 	- 7% 	- 11% 	- 14% 	- 18% 	- 21% 	- 25% 	- 28% 	- 32% 	- 35% 	- 39% 	- 42% 	- 46% 	- 50% 	- Done.
PostScript written to file `shaded.ps.eps'.
> psmode = 40
> psop phantom 0 -1 0 1
phantom knot enabled with extent: 0.000000 -1.000000 0.000000 1.000000
> psout flat
finding scale factors -- done  using phantom knot with extent (0.000, -1.000) to (0.000, 1.000)
 *** x or y range is zero.
> psop phantom none
phantom knot disabled
> psout picture "broken"
reverting to old method for PostScript output
Finding scale factors -- Done.  Writing raw data -- Done.  Sorting -- Done.
Writing PostScript Done.
PostScript written to file `picture.eps'.
> pspattern
 *** Needs an argument.
> psM = 3
> psN = 2
> pspattern set
Input pattern 2 by 3:
 *** Not implemented yet, filling with zeros.

Patch Pattern:  
     row 1:    0   0   0
     row 2:    0   0   0

> pspattern
 *** Needs an argument.
> pspattern pass
> mode cb
> psout bs 0
 *** bad value for subdivision limit
> param pssdl
pssdl = 0.200000
> psout bs 0.5
Writing raw beads ... Done!
Writing raw cylinders ... Done!
Sorting ... Number of fragments = 576.
PostScript written to `bs.eps'.
> mode s
> pdfout -path
path is `not set'
> pdfout -path /nonexistent/converter
> pdfout -path
path is `/nonexistent/converter'
> pdfout k
finding scale factors -- done  writing raw data -- done  sorting -- done.
writing PostScript - 0% 	- 12% 	- 25% 	- 38% 	- 50% 	- 62% 	- 75% 	- 88% 	- Done.
 *** PDF conversion failed
