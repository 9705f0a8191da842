-- ND-flypmoth.lua — prints the HOMFLY polynomial of the knot in L and M.
print('HOMFLY polynomial: ' .. ktools.homflyLM())
