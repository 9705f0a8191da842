-- ndutil.lua: small helpers for Nodarium scripts; load with  local nd = require 'ndutil'
local nd = {}

-- the value of a named parameter, or nil when there is none
function nd.param(name)
  local value = paramND(name)
  if value == 'unknown' or value == 'missing argument' then return nil end
  return value
end

-- runs command lines given as separate arguments, one after another
function nd.run(...)
  for _, line in ipairs({...}) do executeND_orig(line) end
end

-- the number of beads and of components of the current knot
function nd.counts()
  return paramND('nbeads'), paramND('ncomps')
end

return nd
