-- ND-identify.lua — names the knot: its determinant and HOMFLY polynomial looked up in the
-- identification table (the prime knots up to ten crossings); prints every matching name.
local det = tonumber(ktools.run('det'):match('^(%d+)'))
local homfly = ktools.homflyLM()
if homfly == '1' and det == 1 then
  echoND('0_1')
  return
end
local file = io.open(ktools.folder .. '/' .. ktools.idTableName)
if not file then
  echoND('no identification table `' .. ktools.idTableName .. "' found")
  return
end
local found = 0
for line in file:lines() do
  if not line:find('^#') then
    local name, d, _, h, mirror = line:match('^([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)$')
    if name and tonumber(d) == det then
      local trim = function(s) return (s:gsub('^%s+', ''):gsub('%s+$', '')) end
      if trim(h) == homfly then
        echoND(name)
        found = found + 1
      elseif trim(mirror) == homfly then
        echoND(name .. ' (mirror image)')
        found = found + 1
      end
    end
  end
end
file:close()
if found == 0 then echoND('not a knot of the table (prime knots up to ten crossings)') end
