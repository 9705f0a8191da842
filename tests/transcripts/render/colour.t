# colour looks specifications up in every form and names its failures; choose and match use the
# shipped database; mcyl switches per-component radii and refuses a missing radius
> colour -RGB 0x0000FF
255 0 0
> colour -RGB 255
255 0 0
> color -RGB #FF0000
255 0 0
> colour -lookup #8F00
1.000000 0.000000 0.000000 255 0 0
> colour -lookup rgb:1/0.5/0
1.000000 0.500000 0.000000 255 128 0
> colour -rgb Light Blue
 *** colour `Light' not found
> colour -rgb "light  blue"
0.501961 0.690196 1.000000
> colour -RGB rgb:1/1
 *** colour `rgb:1/1' not found
> colour -RGB #12345
 *** colour `#12345' not found
> colour -RGB hsv:120/1/1
0 255 0
> colour match 1 0.01 0
Red
> colour choose
[A-Za-z0-9]+ (re)
> colour
> colour comps
> mcyl all
 *** bad value for parameter
> mcyl 1
 *** Needs another parameter.
> mcyl on
Multi-valued cylinders enabled.
> mcyl off
Multi-valued cylinders disabled.
> colour 1 2 3 4 5 6
 *** bad parameters
> mcyl ?
loading help...
mcyl on | off
    Draw every component with its own cylinder radius, or with the global one again.
mcyl all R, mcyl N R, mcyl N M R
    Give every component, component N (or last), or components N to M the radius R.
