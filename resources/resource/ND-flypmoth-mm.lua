-- ND-flypmoth-mm.lua — prints the HOMFLY polynomial of the knot in Mathematica's form.
local poly = ktools.homflyLM()
local out = {}
for _, t in ipairs(ktools.terms(poly)) do
  local c, l, m = t[1], t[2], t[3]
  local factors = {}
  if math.abs(c) ~= 1 or (l == 0 and m == 0) then factors[#factors + 1] = tostring(math.abs(c)) end
  if m ~= 0 then factors[#factors + 1] = m == 1 and 'M' or ('M^' .. m) end
  if l ~= 0 then factors[#factors + 1] = l == 1 and 'L' or ('L^(' .. l .. ')') end
  local term = table.concat(factors, '*')
  if #out == 0 then out[1] = (c < 0 and '-' or '') .. term
  else out[#out + 1] = (c < 0 and ' - ' or ' + ') .. term end
end
print('HOMFLY polynomial (Mathematica): ' .. table.concat(out))
