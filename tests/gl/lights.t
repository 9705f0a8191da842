# after start-up exactly light 0 is on, white and directional along +z; the lights are defined,
# switched, recoloured and listed as commands; glop refuses what it does not know
graphics:
args: -stdin -nopanel -nomonitor
> light info
light off all
light define 0 % currently on
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 1.00 1.00 1.00 1.00  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 0.00 0.00 1.00 0.00  % x y z w
light on 0
> light colour 0.8 0.2 0.2 1
> light brighten 0.5
> light
light define 0 % currently on
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 1.00 0.70 0.70 1.00  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 0.00 0.00 1.00 0.00  % x y z w
> light colour 0.9 0.3 0.0 0.5
> light unsat
> light position 1 2 3
> light
light define 0 % currently on
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 0.40 0.40 0.40 0.50  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 1.00 2.00 3.00 1.00  % x y z w
> light brighten -1
> light define 8
 *** Out of range error for parameter.
> light on 12
 *** Odious value of 12 for parameter (should be from 0 to 7)
> light define 2
> light on
> light info
light off all
light define 0 % currently on
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 0.00 0.00 0.00 0.50  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 1.00 2.00 3.00 1.00  % x y z w
light on 0
light define 2 % currently on
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 1.00 1.00 1.00 1.00  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 0.00 0.00 1.00 0.00  % x y z w
light on 2
> light off all
> light info
light off all
> light bind 1 2 3 4
 *** wrong number (5) of parameters
> light model twosided
Lighting model set to twosided.
> light model frob
Unknown option: `frob' (choose from: local infinite twosided onesided)
> light spotlight
 *** Not implemented yet.
> light frobnicate
> light reset
> light info
light off all
light define 0 % currently on
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 1.00 1.00 1.00 1.00  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 0.00 0.00 1.00 0.00  % x y z w
light on 0
> light
light define 2 % currently off
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 1.00 1.00 1.00 1.00  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 0.00 0.00 1.00 0.00  % x y z w
> glop frob
 *** Unknown option, choose from: polygonmode  shademodel  backface
silhouette  tess  reset
> glop polygonmode l
> glop reset
> smat b
SPECULAR  1.00 1.00 1.00
DIFFUSE   0.90 0.50 0.00
AMBIENT   0.30 0.30 0.00
SHININESS 30.00
EMISSION  0.40 0.20 0.00
ALPHA     1.00
> matrgb c 2 0.5 -1
> smat c
SPECULAR  0.50 0.50 0.50
DIFFUSE   1.00 0.50 0.00
AMBIENT   0.20 0.10 0.00
SHININESS 30.00
EMISSION  0.00 0.00 0.00
ALPHA     1.00
> matrgb c 0.5
> smat c
SPECULAR  0.50 0.50 0.50
DIFFUSE   0.50 0.00 0.00
AMBIENT   0.10 0.00 0.00
SHININESS 30.00
EMISSION  0.00 0.00 0.00
ALPHA     1.00
> matrgb cyl 1 0 0 x
 *** unknown material component `x', choose from: d e s a

> material b green e
> smat b
SPECULAR  1.00 1.00 1.00
DIFFUSE   0.90 0.50 0.00
AMBIENT   0.30 0.30 0.00
SHININESS 30.00
EMISSION  0.00 1.00 0.00
ALPHA     1.00
> material b
Usage: material WHICH COLOUR [MATCOMP]
       where WHICH is one of: s b c a S C 4 q
       and the optional MATCOMP is one of: d s a e
Examples:
       material b green
       material c rgb:1.0/0.4/0.7
> alpha s 1.5
 *** bad value (1.500000) for alpha
> material x red
 *** unknown material `x', choose from s b c a S C 4 q
> alpha s 0.5
> smat s
SPECULAR  0.50 0.50 0.50
DIFFUSE   0.20 0.50 1.00
AMBIENT   0.00 0.20 0.20
SHININESS 30.00
EMISSION  0.00 0.00 0.00
ALPHA     0.50
> zfunc foo
 *** unknown option `foo'
> zfunc leq
> mathsv b 120 1 1 7 8
 *** incorrect number of arguments
