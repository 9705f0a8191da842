# celtic: sub-commands by prefix in the table's order (c is cgrid, d diagram, i info), its complaints and
# usage lines, the show letters, colours, discs and half-planes, the row script, random patterns and
# the transforms; the other names of the command
> celtic cgrid 2
 *** bad value for parameter
> celtic c 3 1
> celtic d
12 knot path segments in 1 component, 3 crossings, 0 nugatory crossings, smallest component 12 points
> celtic i
> celtic zzz
 *** unknown option: `zzz'
> celtic inside 1
usage: celtic inside|outside RADMIN RADMAX on|off
       celtic inside|outside RADMIN RADMAX XCEN YCEN on|off
> celtic pinside 1
usage: celtic pinside|poutside XCEN YCEN ANGLE on|off
       celtic pinside|poutside XCEN YCEN XDIR YDIR on|off
> celtic grid 4 2
> celtic pinside 0 0 0 0
line at (0.0, 0.0) angle 0.0
16 knot path segments in 2 components, 4 crossings, 0 nugatory crossings, smallest component 8 points
> celtic outside 0 2 1
24 knot path segments in 3 components, 5 crossings, 2 nugatory crossings, smallest component 8 points
> celtic colour p
usage: celtic colour WHICH COLOUR_NAME
       where WHICH is one of p ph pb s sh sb t nd bg
       p == primary, s == secondary, t == tertiary
       h == hover, b == breakline
       nd == knot path, bg = background
> celtic colour p red
> celtic show pz
 *** unknown value `z'
> celtic show pk
> celtic debug 1
debug on
> celtic debug 0
debug off
> celtic active new 3 2
celtic grid 3 2
> celtic active x.x
> celtic active draw
20 knot path segments in 1 component, 4 crossings, 2 nugatory crossings, smallest component 20 points
> celtic active foo bar
 *** unknown option `foo'
> celtic active update
> celtic active xxx...
> celtic active draw
12 knot path segments in 1 component, 2 crossings, 2 nugatory crossings, smallest component 12 points
> celtic random active 1
24 knot path segments in 1 component, 7 crossings, 0 nugatory crossings, smallest component 24 points
> celtic random secondary 1
24 knot path segments in 3 components, 0 crossings, 0 nugatory crossings, smallest component 4 points
> celtic clear
24 knot path segments in 1 component, 7 crossings, 0 nugatory crossings, smallest component 24 points
> kelt scale 2
> celt rotate 90
> keltic sproject
> keltik translate 1 1
> celtic dual
> celtic auto 0
> celtic clear
> celtic click 0 0
