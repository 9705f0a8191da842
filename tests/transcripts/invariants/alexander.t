# the Alexander polynomial by the outside helper: values, the determinant, the algebra-system road
# through a stand-in (a polynomial longer than a result line is printed whole), the options, and the
# knotted test
> alex
 *** must be a proper knot
> torus 2 5
Constructing torus knot (2, 5)
> alex -1
5
> alex 3
61
> det
5
> alex 0
 *** value should be non-zero
> alex maple
No Maple executable location set.
> alex ma
 *** Unknown option, choose one of (maple mathematica).
> alex 1 2
 *** Maple executable cannot be found.
Use command `alex maple the-executable'.
> lua . executeND('alex maple ' .. os.getenv('NODARIUM_HOME') .. '/../tests/support/algebra-stand-in')
Setting Maple executable to `.*/tests/support/algebra-stand-in'. (re)
> alex
 poly is [1, -1, 1, -1, 1]
 Det = 5
> alex mat
No Mathematica executable location set.
> alex use mathematica
> alex
 *** Mathematica executable cannot be found.
Use command `alex mathematica the-executable'.
> lua . executeND('alex mat ' .. os.getenv('NODARIUM_HOME') .. '/../tests/support/algebra-stand-in')
Setting Mathematica executable to `.*/tests/support/algebra-stand-in'. (re)
> alex
 poly is {1, -1, 1, -1, 1}
 Det = 5
> until trialslimit 2
Trials limit set to 2 trials.
> until knotted "echo x"
5
> unknot
> until knotted "echo x"
1
x
1
x
1
Until operation `echo x' aborted after 2 trials \(\d+\.\d seconds\), condition not achieved\. (re)
> torus 2 5
Constructing torus knot (2, 5)
> alex scratch
> alex -2
31
scratch files `_ND-alex-A.txt' and `_ND-alex-B.txt' created
> lua . print(io.open('_ND-alex-A.txt'):read('a'))

5
4 -1
5 -1
1 -1
2 -1
3 -1

> alex id values.txt
> lua . print(io.open('values.txt'):read('a'))
5 31 0

> unknot
> alex use maple
> alex
 poly is [1]
 Det = 1
> torus 2 97 0
Constructing torus knot (2, 97)
> alex
 poly is \[(1, -1, ){48}1\] (re)
 Det = 97
scratch files `_ND-alex-A.txt' and `_ND-alex-B.txt' created
> lua . local n, m = 0, 0 for l in io.lines('_ND-alex-B.txt') do n, m = n + 1, math.max(m, #l) end print(n > 3, m < 349)
true	true
> det
97
scratch files `_ND-alex-A.txt' and `_ND-alex-B.txt' created
> alex use mathematica
> alex
 poly is \{(1, -1, ){48}1\} (re)
 Det = 97
scratch files `_ND-alex-A.txt' and `_ND-alex-B.txt' created
