-- ND-flypmoth-az.lua — prints the HOMFLY polynomial of the knot in a and z:
-- a P(L+) - 1/a P(L-) = z P(L0), from the L/M form by L = i a, M = -i z; terms by falling power of a,
-- then of z.
local poly = ktools.homflyLM()
local terms = ktools.terms(poly)
table.sort(terms, function(x, y) if x[3] ~= y[3] then return x[3] > y[3] end return x[4] > y[4] end)
local out = {}
for _, t in ipairs(terms) do
  local sign, digits, l, m = t[1], t[2], t[3], t[4]
  -- i^(l - m) is real for a knot's terms
  if ((l - m) // 2) % 2 == 1 then sign = -sign end
  local factors = {}
  if l ~= 0 then factors[#factors + 1] = l == 1 and 'a' or ('a^' .. l) end
  if m ~= 0 then factors[#factors + 1] = m == 1 and 'z' or ('z^' .. m) end
  ktools.spell(out, sign, digits, factors, ' ')
end
echoND('HOMFLY polynomial (a, z): ' .. table.concat(out))
