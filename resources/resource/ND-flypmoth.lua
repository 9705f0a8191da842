-- ND-flypmoth.lua — prints the HOMFLY polynomial of the knot in L and M.
echoND('HOMFLY polynomial: ' .. ktools.homflyLM())
