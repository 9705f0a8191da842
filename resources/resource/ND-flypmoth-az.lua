-- ND-flypmoth-az.lua — prints the HOMFLY polynomial of the knot in a and z:
-- a P(L+) - 1/a P(L-) = z P(L0), from the L/M form by L = i a, M = -i z.
local poly = ktools.homflyLM()
local out = {}
for _, t in ipairs(ktools.terms(poly)) do
  local c, l, m = t[1], t[2], t[3]
  -- i^(l - m) is real for a knot's terms
  if ((l - m) // 2) % 2 == 1 then c = -c end
  local factors = {}
  if math.abs(c) ~= 1 or (l == 0 and m == 0) then factors[#factors + 1] = tostring(math.abs(c)) end
  if l ~= 0 then factors[#factors + 1] = l == 1 and 'a' or ('a^' .. l) end
  if m ~= 0 then factors[#factors + 1] = m == 1 and 'z' or ('z^' .. m) end
  local term = table.concat(factors, ' ')
  if #out == 0 then out[1] = (c < 0 and '-' or '') .. term
  else out[#out + 1] = (c < 0 and ' - ' or ' + ') .. term end
end
print('HOMFLY polynomial (a, z): ' .. table.concat(out))
