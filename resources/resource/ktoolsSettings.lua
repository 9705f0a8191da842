-- ktoolsSettings.lua — what the knot-tool scripts share; run before each of them in the "ktools" interpreter.
-- The scripts print their answers with echoND, so that they reach the Command Window, the log and a
-- caller's capture as every command's answer does; what they read for themselves they capture.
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

-- the terms of an L/M polynomial text: a list of {sign (1 or -1), coefficient's digits, power of L,
-- power of M}, the coefficient as text so that no size rounds it. The terms stand between blank-separated
-- signs (" - 2L^-2 + M^2"); a minus inside a term belongs to an exponent.
function ktools.terms(poly)
  local terms = {}
  local sign = 1
  for word in poly:gmatch('%S+') do
    if word == '+' or word == '-' then
      sign = word == '-' and -1 or 1
    else
      if word:sub(1, 1) == '-' then sign, word = -sign, word:sub(2) end
      local l = tonumber(word:match('L%^(%-?%d+)')) or (word:find('L') and 1 or 0)
      local m = tonumber(word:match('M%^(%-?%d+)')) or (word:find('M') and 1 or 0)
      terms[#terms + 1] = {sign, word:match('^(%d+)') or '1', l, m}
      sign = 1
    end
  end
  return terms
end

-- one term of a polynomial written out: its sign (' - ', ' + ', or '-' and '' first), then its factors
-- (the coefficient unless it is 1 beside a power) joined by sep
function ktools.spell(out, sign, digits, factors, sep)
  if digits ~= '1' or #factors == 0 then table.insert(factors, 1, digits) end
  local term = table.concat(factors, sep)
  if #out == 0 then out[1] = (sign < 0 and '-' or '') .. term
  else out[#out + 1] = (sign < 0 and ' - ' or ' + ') .. term end
end
