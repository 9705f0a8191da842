# the drawing-mode letters replace, add, toggle and clear bits and print the reported ones; `draw`
# knows its styles by prefix (case-sensitive) and refuses the exporters' writers; the colour
# schemes print what they set; the materials are shown as built; GL state commands are silent
> mode sc
> mode
mode sc
> mode +b
> mode
mode scb
> mode ~b
> mode
mode sc
> mode -
> mode
mode 
> mode hs
> mode ?
mode s
> mode sh
> mode
mode 
> mode 3
> mode
mode sc
> mode 1.5
> mode
mode sc
> mode 9s
 *** unrecognized option `9'
> mode
mode s
> mode s 5 2
 *** Improper component numbers!
> unknot 4 1
> mode sb all
0 0
> mode sc 0
0 0
> mode s 1 2 3
 *** Improper usage of command!
> draw postscript
 *** Unknown drawing function.
> draw StL
 *** Unknown drawing function.
> draw se
 *** Unknown drawing function.
> draw
 *** needs at least one argument
> draw s
> draw bnormal 3
> draw normal
> cmode 1 30
phases = (30.000, 60.000, 120.000).
> cmode 2 1 2 3
frequencies = (1.000, 2.000, 3.000).
> cmode x
cmode 1 30.000000 60.000000 120.000000
cmode 2 1.000000 2.000000 3.000000
cmode 3 1.000000 1.000000 1.000000
> cmode 102
> cmode 7
 *** Unknown option.
> cmode 0
> cmode x
cmode 0
> smat b
SPECULAR  1.00 1.00 1.00
DIFFUSE   0.90 0.50 0.00
AMBIENT   0.30 0.30 0.00
SHININESS 30.00
EMISSION  0.40 0.20 0.00
ALPHA     1.00
> smat
SPECULAR  0.50 0.50 0.50
DIFFUSE   0.20 0.50 1.00
AMBIENT   0.00 0.20 0.20
SHININESS 30.00
EMISSION  0.00 0.00 0.00
ALPHA     1.00
> smat m
SPECULAR  1.00 1.00 1.00
DIFFUSE   0.90 0.70 0.50
AMBIENT   0.30 0.10 0.00
SHININESS 102.20
EMISSION  0.00 0.00 0.00
ALPHA     1.00
> smat x
 *** unknown material `x', choose from s b c a S C 4 q
> matrgb c 1 0 0
> smat c
SPECULAR  0.50 0.50 0.50
DIFFUSE   0.20 0.50 1.00
AMBIENT   0.00 0.20 0.20
SHININESS 30.00
EMISSION  0.00 0.00 0.00
ALPHA     1.00
> lmcolour
 *** Not implemented yet.
> blend one dc
> zfunc foo
> alpha s 1.5
