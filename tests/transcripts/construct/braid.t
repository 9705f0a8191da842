# the braid command: its options and their refusals, closing a braid (every strand running the same way
# round, so the closed aab is two components linked once, positively), and the TeX macro of a word
> verbose = 2
> braid ab
3 string braid with 2 generators (43 beads)
ab
> braid -strings 27 a
 *** bad value of 27 for number of strings
> param nbeads
nbeads = 43
> braid a1
 *** Braid error: parse error
> param nbeads
nbeads = 43
> braid a^999999999
 *** braid word too long
> param nbeads
nbeads = 43
> braid a*1
 *** syntax error in braid word
> braid -strings x a
 *** expecting an integer for the number of strings
> braid -strings
 *** expecting an integer for the number of strings
> braid -wobble a
 *** unknown option `-wobble', choose from: -luxo, -cheapo, -lattice, -TeX texfile, -strings Nstrings
> param nbeads
nbeads = 43
> braid -TeX out m A^3b
3 string braid with 4 generators (83 beads)
AAAb
TeX written to file `out.tex'.
> braid Abba rocks
20 string braid with 9 generators (812 beads)
Abbarocks
> braid -lattice ab
3 string braid with 2 generators (15 beads)
ab
> verbose = 1
> braid
Example usages:
  braid dBac
  braid c^3aB(cd)^3
  braid -strings 7 (cb^2)^3DcA
  braid Abba rocks
> braid -cheapo -closed a^3
> param ncomps
ncomps = 1
> close info
close 0
> param nbeads
nbeads = 14
> braid -closed aab
> lnknum
         0    1
   0:    0    1
   1:         2
total linking numbers are 1 (signed) and 1 (unsigned)
writhe is 4
> braid abab
> close info
close 0
> braid -open -strings 4 ab
> param ncomps
ncomps = 4
> close info
open 0
open 1
open 2
open 3
