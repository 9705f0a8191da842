-- ktoolsSettings.lua — what the knot-tool scripts share; run before each of them in the "ktools" interpreter.
ktools = ktools or {}
ktools.idTableName = 'knot-id-table.txt'
-- the folder of these scripts, where the identification table lies beside them
ktools.folder = (debug.getinfo(1, 'S').source:match('^@(.*)/[^/]*$')) or '.'

-- the line a command prints, with its ends trimmed ('' when it prints nothing); run quietly, so that the
-- user's verbosity adds no report lines around the value
function ktools.run(line)
  local verbose = paramND('verbose')
  if type(verbose) ~= 'number' then verbose = 0 end
  captureND('verbose = 0')
  local text = captureND(line)
  captureND('verbose = ' .. verbose)
  return text and (text:gsub('^%s+', ''):gsub('%s+$', '')) or ''
end

-- the HOMFLY polynomial in L and M by the legacy road, leaving the road as it was
function ktools.homflyLM()
  local turned = ktools.run('homfly legacy')
  local wasOn = turned:find('^not') ~= nil
  if wasOn then ktools.run('homfly legacy') end
  ktools.run('homfly option push')
  ktools.run('homfly option reset')
  local poly = ktools.run('homfly')
  ktools.run('homfly option pop')
  if not wasOn then ktools.run('homfly legacy') end
  return poly
end

-- the terms of an L/M polynomial text: a list of {coefficient, power of L, power of M}
function ktools.terms(poly)
  local terms = {}
  local text = poly:gsub('%s+', '')
  for sign, body in text:gmatch('([+-]?)([^+-]+)') do
    local c = tonumber(body:match('^(%d+)')) or 1
    if sign == '-' then c = -c end
    local l = tonumber(body:match('L%^(%-?%d+)')) or (body:find('L') and 1 or 0)
    local m = tonumber(body:match('M%^(%-?%d+)')) or (body:find('M') and 1 or 0)
    terms[#terms + 1] = {c, l, m}
  end
  return terms
end
