# four-dimensional knots: the spin plane, rotation planes and projections; spinning refused on a link, suspension warned; the spun arc shown by latitude and by slices, saved and read back; the curve map and display options; the debugging outputs refused outside debug mode; the movie settings and the movies refused
> splane
Current spin plane beads: 0 1   angle: 0.00
> asmovie 2 5 0 0
 *** This command only works for spun knots.
> saxes 1 0 3
4d rotation planes set to (0, 3), (0, 3), (2, 3).
> 4dto3d h
Current 4D --> 3D projection mode is the Hopf mapping.
> 4dto3d 3
Current 4D --> 3D projection mode is perspective.
> 4dto3d
Current 4D --> 3D projection mode is perspective.
> 4dcurve 1 1 0 90
 *** range must be non-zero.
> 4dcurve -5 5 0 240
-5.000000 maps to hue of 0.000000
5.000000 maps to hue of 240.000000
> 4dcurve
curve colour mode set to default.
> 4doptions axes x y z
 *** Needs four labels.
> 4doptions display sx
 *** Unknown drawing mode `x', choose from (c a s p).
> 4dop mrg 20 0.2
# segments in sine curve = 20, phase incr = 0.200000
> 4doptions frobnicate
 *** Unknown option.
> torus 2 4
Constructing 2-component torus link (2, 4)
> spin
 *** Spinning only implemented for proper knots.
> suspend
A suspended link may self intersect in 4d,
       but proceeding anyway.
Current 4D --> 3D projection mode is perspective.
> unknot 40
> splane 0 20
> spin
> spactivate -90 90
Activating from 0 to 600 of 600 segments.
> spactivate 10
 *** Command needs at least two parameters (start and stop in                   degrees latitude.
> spslice 1 2 1
pole = 1, slice = 2, gap = 1
> spslice 1 0 1
pole = 1, slice = 0, gap = 1
 *** last two parameters must be non-zero.
> spin 370 -30
> spin tincr 2
> ssave s
Data saved to file `s.4ds'.
> sload s.4ds
data loaded from file `s.4ds'!!!!!!!!**!!
> spface
 *** command no longer supported, turn debugging on to use this command
> spdxf
 *** command no longer supported, turn debugging on to use this command
> tscheck
> asmsetup run ray
ALIAS Spun Movie Setup: raytracer  starting at frame 0.000, increment 1.000
Shader: SpunKnotShader   Patch: SpunKnot   SDL file: spun
> asmsetup run blender
 *** Unknown option.
ALIAS Spun Movie Setup: raytracer  starting at frame 0.000, increment 1.000
Shader: SpunKnotShader   Patch: SpunKnot   SDL file: spun
> asmsetup s X
ALIAS Spun Movie Setup: raytracer  starting at frame 0.000, increment 1.000
Shader: X   Patch: SpunKnot   SDL file: spun
> asmsetup patch abcdefghijklmnopqrstuvwxyz0123
 *** String too long, truncating.
ALIAS Spun Movie Setup: raytracer  starting at frame 0.000, increment 1.000
Shader: X   Patch: abcdefghijklmnopqrstuvwx   SDL file: spun
> asmsetup patch abcdefghijklmnopqrstuvwxy
ALIAS Spun Movie Setup: raytracer  starting at frame 0.000, increment 1.000
Shader: X   Patch: abcdefghijklmnopqrstuvwxy   SDL file: spun
> asmsetup sdl
 *** Must specify a string.
ALIAS Spun Movie Setup: raytracer  starting at frame 0.000, increment 1.000
Shader: X   Patch: abcdefghijklmnopqrstuvwxy   SDL file: spun
> asmsetup run rend
ALIAS Spun Movie Setup: renderer  starting at frame 0.000, increment 1.000
Shader: X   Patch: abcdefghijklmnopqrstuvwxy   SDL file: spun
> asmsetup fr 4
ALIAS Spun Movie Setup: renderer  starting at frame 4.000, increment 1.000
Shader: X   Patch: abcdefghijklmnopqrstuvwxy   SDL file: spun
> asmsetup incr 0.5
ALIAS Spun Movie Setup: renderer  starting at frame 4.000, increment 0.500
Shader: X   Patch: abcdefghijklmnopqrstuvwxy   SDL file: spun
> asmovie 0 5 0 0
 *** Number of frames must be positive.
> smovie
> unknot 10
> splane 0 5
> spin
> ssave small
Data saved to file `small.4ds'.
> unknot 40
> splane 0 20
> spin
> sload small.4ds
data loaded from file `small.4ds'!!!!!!!!**!!
> spactivate -90 90
Activating from 0 to 150 of 150 segments.
> splane 0 20
> spin
> spactivate -90 90
Activating from 0 to 600 of 600 segments.
