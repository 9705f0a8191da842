-- load-yrda.lua: reads a Yrda lattice file into the knot, one closed component per knot record.
-- Run by the loader as  lua do load-yrda FILE
--
-- The layout: a first line that is skipped; then, per knot, three integers (the start point x y z),
-- step codes (1 +x, 2 -x, 3 +y, 4 -y, 5 +z, 6 -z; 0 and other negative codes are skipped) and -111,
-- which ends the knot. A first value of -999 ends the file. The last step returns to the start
-- point, so its end is not stored.

local steps = {
  [1] = {1, 0, 0}, [2] = {-1, 0, 0},
  [3] = {0, 1, 0}, [4] = {0, -1, 0},
  [5] = {0, 0, 1}, [6] = {0, 0, -1},
}

local name = arg and arg[1]
if not name then
  echoND('usage: lua do load-yrda FILE')
  return
end
local file = io.open(name, 'r')
if not file then
  error(string.format("can't open Yrda file `%s'", name), 0)
end
file:read('l')
local text = file:read('a')
file:close()

local values = {}
for word in text:gmatch('%S+') do
  local value = math.tointeger(tonumber(word))
  if value == nil then
    error(string.format("bad value `%s' in Yrda file `%s'", word, name), 0)
  end
  values[#values + 1] = value
end

local k = 1
while k <= #values and values[k] ~= -999 do
  if k + 2 > #values then error('the Yrda file ends inside a start point', 0) end
  local x, y, z = values[k], values[k + 1], values[k + 2]
  k = k + 3
  local points = {{x = x, y = y, z = z}}
  local ended = false
  while k <= #values do
    local code = values[k]
    k = k + 1
    if code == -111 then
      ended = true
      break
    elseif code > 6 then
      error(string.format('absurd value of %d found for increment', code), 0)
    elseif code >= 1 then
      local step = steps[code]
      x, y, z = x + step[1], y + step[2], z + step[3]
      points[#points + 1] = {x = x, y = y, z = z}
    end
  end
  if not ended then error('the Yrda file ends inside a knot', 0) end
  points[#points] = nil
  if #points >= 3 then addComponentND(points, true) end
end
