# the shipped knot table: knots by number and by name, their crossings, a random knot, the links that are
# shipped with their linking numbers, and a link entry without a file, which keeps the current knot
> knot number 2
   2: knot loaded from `3.1'
> acn
Average xing # = [3-9]\.\d+ \(exact\), space writhe = -?\d+\.\d+ (re)
> dowker
(-?\d+ ){3} (re)
> knot number 250
 250: knot loaded from `10.165'
> param nbeads
nbeads = 260
> knot name 15
  15: knot loaded from `7.7'
> param nm
nmnum = 7
nmsb = 7
nmsp = 0
> knot 1
 \s*([2-9]|[1-9]\d|1\d\d|2[0-4]\d|250): knot loaded from `([3-9]|10)\.\d+' (re)
> knot number 36
  36: knot loaded from `8.21'
> knot number 255
 255:  *** can't open file `6.2.1'
> param nbeads
nbeads = 220
> knot number 252
 252: link loaded from `2.2.1'
> lnknum 0 1
linking number of #0 with #1 is (1|-1) (re)
writhe is -?\d+ (re)
> knot number 253
 253: link loaded from `4.2.1'
> lnknum 0 1
linking number of #0 with #1 is (2|-2) (re)
writhe is -?\d+ (re)
> knot number 384
 384: link loaded from `0.5.1'
> param ncomps
ncomps = 5
