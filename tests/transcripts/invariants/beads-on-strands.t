# closed braids whose beads lie, in the z projection, exactly on other strands, on each other and along
# other segments: each crossing of the slightly moved diagram counts once, so the linking table is whole
# and the HOMFLY polynomial is the one of the link; every strand runs the same way round, so each is the
# closed braid of its word
> braid -closed -strings 5 addDAadbDDdCBaBCdBD
> homfly
HOMFLY polynomial: - M^-1L^-1 - 2M^-1L - 2M^-1L^3 - M^-1L^5 + ML^-1 + 2ML + 2ML^3 - M^3L
> lnknum
         0    1
   0:    3   -1
   1:         1
total linking numbers are -1 (signed) and 1 (unsigned)
writhe is 2
> braid -closed -strings 6 eBdaEBCBbdbdacc
> homfly
HOMFLY polynomial: - M^-2L^-8 - 2M^-2L^-6 - M^-2L^-4 + 3L^-6 + 4L^-4 + 2L^-2 + 1 - 3M^2L^-4 - 2M^2L^-2 - M^2 + M^4L^-2
> lnknum
         0    1    2
   0:    0    2    1
   1:        -2    0
   2:             -1
total linking numbers are 3 (signed) and 3 (unsigned)
writhe is 3
> braid -closed -strings 6 EbBDaaEDbBCcaEB
> homfly
HOMFLY polynomial: - M^-2L^-2 - 4M^-2 - 5M^-2L^2 - 2M^-2L^4 + 3L^-2 + 11 + 11L^2 + 3L^4 - M^2L^-2 - 6M^2 - 6M^2L^2 - M^2L^4 + M^4 + M^4L^2
> lnknum
         0    1    2
   0:    2    0    0
   1:        -3   -2
   2:              1
total linking numbers are -2 (signed) and 2 (unsigned)
writhe is -4
> braid -closed -strings 5 BbbCadaDBbdDccABdcbABAccD
> homfly
HOMFLY polynomial: M^-1L^-3 + M^-1L^-1 - ML^-1
> lnknum
         0    1
   0:    4    1
   1:         0
total linking numbers are 1 (signed) and 1 (unsigned)
writhe is 6
