-- ND-flypmoth-mm.lua — prints the HOMFLY polynomial of the knot in Mathematica's form.
local poly = ktools.homflyLM()
local out = {}
for _, t in ipairs(ktools.terms(poly)) do
  local sign, digits, l, m = t[1], t[2], t[3], t[4]
  local factors = {}
  -- a negative power in parentheses, as Mathematica reads M^-1*L as M^(-1*L)
  if m ~= 0 then factors[#factors + 1] = m == 1 and 'M' or (m < 0 and ('M^(' .. m .. ')') or ('M^' .. m)) end
  if l ~= 0 then factors[#factors + 1] = l == 1 and 'L' or ('L^(' .. l .. ')') end
  ktools.spell(out, sign, digits, factors, '*')
end
echoND('HOMFLY polynomial (Mathematica): ' .. table.concat(out))
