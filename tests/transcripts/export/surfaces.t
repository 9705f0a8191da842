# the surface and path exports: their refusals before any file is made (more than one component, a
# skip below 1), their reports, povray's skip numbers and file-name rule, psdl only with debugging,
# dxf writing 3DFACEs while cylinders are drawn, jvxout
> sdl
This commands only works for one component knots.
> povray
 *** nothing to output
> jvxout
 *** Nothing to output!
> smart = false
> torus 2 2
Constructing 2-component torus link (2, 2)
> sdl k
This commands only works for one component knots.
> dxf k
 *** This commands only works for one component knots.
> sdxf k
 *** This commands only works for one component knots.
> povray k
 *** this commands only works for one component knots
> pdxf k
 *** This commands only works for one component knots.
> kpath k
 *** This commands only works for one component knots.
> pgdxf k
*** NOTE: This outputs DXF polylines. Use `pfdxf' if you want 3DFACEes.
Number of polylines is 2880.
- 0% 	- 4% 	- 7% 	- 11% 	- 14% 	- 18% 	- 21% 	- 25% 	- 28% 	- 32% 	- 35% 	- 39% 	- 43% 	- 46% 	- 50% 	- 53% 	- 57% 	- 60% 	- 64% 	- 67% 	- 71% 	- 74% 	- 78% 	- 81% 	- 85% 	- 89% 	- 92% 	- 96% 	- 99% 	-
Data written to file `k.dxf'.
> unknot 40
> sdl k Patch Shader
Number of CVs in U is 12, in V is 120.
- 0% 	- 20% 	- 40% 	- 60% 	- 80% 	-
Data written to file `k.sdl'.
> dxf k
Number of CVs in U is 12, in V is 120.
- 0% 	- 25% 	- 50% 	- 75% 	-
Data written to file `k.dxf'.
> sdxf k 1 2
Number of CVs in U is 12, in V is 120.
ufudge = 1, vfudge = 2.
Data written to file `k.dxf'.
> povray skip
Bezier patch hsize = 1, vsize = 1, hskip = 0, vskip = 0.
> povray skip 2 3 4 5
Bezier patch hsize = 2, vsize = 3, hskip = 4, vskip = 5.
> povray a b
Number of CVs in U is 12, in V is 120.
data written to file `knot.pov'
> povray k.POV
Number of CVs in U is 12, in V is 120.
data written to file `k.POV'
> pdxf p 3
Starting at vertex 3.
Data written to file `p.dxf'.
> pdxf p 3 0
 *** Skip value must be positive.
> pdxf p 3 ncur
Starting at vertex 3.
Data written to file `p.dxf'.
> kpath p frame
Data written to file `p'.
> kpath p -1
Starting at vertex -1.
Data written to file `p'.
> psdl k
 *** command no longer supported, turn debugging on to use this command
> Debug = 1
> psdl k S broken
 *** command no longer supported, turn debugging on to use this command
trying to save to `kD.sdl'...
Outputing broken surface.
SDL DEFINITION written to file `kD.sdl'.
trying to save to `kM.sdl'...
SDL MODEL written to file `kM.sdl'.
> Debug = 0
> mode c
> dxf k
Writing DXF 3DFACEs.
Number of faces is 1440.
- 0% 	- 7% 	- 14% 	- 21% 	- 28% 	-
Data written to file `k.dxf'.
> mode s
> jvxout k.JVX
Data written to file `k.JVX'.
> pfdxf f broken
Drawing as a broken surface.
Number of faces is 1440.
- 0% 	- 7% 	- 14% 	- 21% 	- 28% 	- 35% 	- 43% 	- 50% 	- 57% 	- 64% 	- 71% 	- 78% 	- 85% 	- 92% 	- 99% 	-
Data written to file `f.dxf'.
