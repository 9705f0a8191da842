# named parameters set by assignment lines, plain and compound; a colour that cannot be read keeps the old one
> cyl = 0.5
> param sradius
sradius = 0.500000
> verbose=2
> param verbose
verbose = 2
> verbose = 1
> par0 = 1.5
> par0*=2
> param par0
par0 = 3.000000
> par0+=1/2
> param par0
par0 = 3.500000
> par0-=on
> param par0
par0 = 2.500000
> par0/=0
 *** can't divide by zero
> param par0
par0 = 2.500000
> par0/=2
> param par0
par0 = 1.250000
> par0 *= 2
 *** unknown command: `par0'
> verbose =
 *** error setting parameter
> par0 = \pverbose
> param par0
par0 = 1.000000
> chnseg = 9
> cheapo
> param nsegments
nsegments = 9
> luxo
> param nsegments
nsegments = 40
> back = red
> param background
background = 0xff0000ff
> b = 0.5
> param bgtrans
bgtrans = 0.500000
> param background
background = 0xff000000
> background = navy
> background = nosuchcolour
 *** colour `nosuchcolour' not found
> background
0.000000 0.000000 0.501961
rgb:0.000/0.000/0.502
rgbi:0/0/128
> param background
background = 0xff800000
> b = nosuchcolour
 *** colour `nosuchcolour' not found
> param background
background = 0xff800000
