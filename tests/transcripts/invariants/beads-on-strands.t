# closed braids whose beads lie, in the z projection, exactly on other strands, on each other and along
# other segments: each crossing of the slightly moved diagram counts once, so the linking table is whole
# and the HOMFLY polynomial is the one of the link
> braid -closed -strings 5 addDAadbDDdCBaBCdBD
> homfly
HOMFLY polynomial: - M^-1L^-5 - 2M^-1L^-3 - 2M^-1L^-1 - M^-1L + 2ML^-3 + 2ML^-1 + ML - M^3L^-1
> lnknum
         0    1
   0:    3    1
   1:         1
total linking numbers are 1 (signed) and 1 (unsigned)
writhe is 6
> braid -closed -strings 6 eBdaEBCBbdbdacc
> homfly
HOMFLY polynomial: - M^-2 - 2M^-2L^2 - M^-2L^4 + 2 + 2L^2 - L^4 - L^6 - M^2 - 2M^2L^2 + 2M^2L^4 + M^2L^6 + M^4L^2 - M^4L^4
> lnknum
         0    1    2
   0:    0   -2    1
   1:         1    0
   2:             -1
total linking numbers are -1 (signed) and 3 (unsigned)
writhe is -2
> braid -closed -strings 6 EbBDaaEDbBCcaEB
> homfly
HOMFLY polynomial: - M^-2L^-10 - 4M^-2L^-8 - 5M^-2L^-6 - 2M^-2L^-4 + 2L^-8 + 4L^-6 - 2L^-2 - M^2L^-6 + M^2L^-2
> lnknum
         0    1    2
   0:    2    0    0
   1:        -1    2
   2:              1
total linking numbers are 2 (signed) and 2 (unsigned)
writhe is 6
> braid -closed -strings 5 BbbCadaDBbdDccABdcbABAccD
> homfly
HOMFLY polynomial: M^-1L + M^-1L^3 - ML
> lnknum
         0    1
   0:    4   -1
   1:        -1
total linking numbers are -1 (signed) and 1 (unsigned)
writhe is 1
