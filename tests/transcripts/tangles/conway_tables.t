# Conway symbols of the classical tables build their knots: a.b.c.d.e.f and a:b:c on 6*, .a.b.c on 6**
> conway 20:20:20
tangle 20*120*120*1a
link loaded from `6stpoly.k'
current link installed as tangle template with tangle calculator command `a'
> identify
9_41
> conway 2:2:20
tangle 212120*1a
> identify
9_39
> conway 3:2:2
tangle 312121a
> identify
10_100
> conway 21:2:2
tangle 21*12121a
> identify
10_101
> conway 3:2:20
tangle 312120*1a
> identify
10_102
> conway 30:2:20
tangle 30*12120*1a
> identify
10_106
> conway 2.2.2.2
tangle 222211a
> identify
10_109
> conway 2.2.2.20
tangle 22220*11a
> identify
10_110
> conway 2.2.20.2
tangle 2220*211a
> identify
10_111
> conway .2.2
tangle 221111b
link loaded from `6sstpoly.k'
current link installed as tangle template with tangle calculator command `b'
> identify
8_17
> conway .2.20
tangle 220*1111b
> identify
8_16
10_156
> conway .21.20
tangle 21*20*1111b
> identify
9_32 (mirror image)
> conway .21.2
tangle 21*21111b
> identify
9_33
> conway .2.2.2
tangle 222111b
> identify
9_38 (mirror image)
> conway .4.2
tangle 421111b
> identify
10_82
> conway .4.20
tangle 420*1111b
> identify
10_85
> conway .31.20
tangle 31*20*1111b
> identify
10_83 (mirror image)
> conway .31.2
tangle 31*21111b
> identify
10_86 (mirror image)
> conway .22.2
tangle 22*21111b
> identify
10_84
> conway .22.20
tangle 22*20*1111b
> identify
10_87
> conway .21.21
tangle 21*21*1111b
> identify
10_88
> conway .21.210
tangle 21*21*0*1111b
> identify
10_89
> conway .2.20.2
tangle 220*2111b
> identify
9_29
> conway .3.2.2
tangle 322111b
> identify
10_90
> conway .3.2.20
tangle 3220*111b
> identify
10_91
> conway .3.20.2
tangle 320*2111b
> identify
10_93
> conway .30.2.2
tangle 30*22111b
> identify
10_94
