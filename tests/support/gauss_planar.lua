-- gauss_planar.lua — the transcripts' check that a Gauss code is a plane diagram's, and random closed
-- links seen in many turns about z.

-- gauss_planar(code): true when the extended Gauss code (aN+ over, bN- under, components split by |) is a
-- plane diagram's: the faces its crossings' rotations make satisfy Euler's formula on every piece
function gauss_planar(code)
  local passes, comps = {}, {}
  for comp in (code .. '|'):gmatch('([^|]*)|') do
    local list = {}
    for ab, n, s in comp:gmatch('([ab])(%d+)([+-])') do list[#list + 1] = {ab == 'a', tonumber(n), s == '+' and 1 or -1} end
    comps[#comps + 1] = list
  end
  -- half-edge h = 4*(x-1) + slot, slots: 0 over in, 1 under in, 2 over out, 3 under out
  local mate, sign, xs, nx = {}, {}, {}, 0
  for _, list in ipairs(comps) do
    for i, p in ipairs(list) do
      local q = list[i % #list + 1]
      local x, y = p[2], q[2]
      if not xs[x] then xs[x] = true nx = nx + 1 end
      sign[x] = p[3]
      local from = 4 * (x - 1) + (p[1] and 2 or 3)
      local to = 4 * (y - 1) + (q[1] and 0 or 1)
      mate[from], mate[to] = to, from
    end
  end
  if nx == 0 then return true end
  -- rotation counterclockwise: positive [oi, ui, oo, uo], negative [oi, uo, oo, ui]
  local function rot(h)
    local x, s = h // 4, h % 4
    local order = sign[x + 1] == 1 and {0, 1, 2, 3} or {0, 3, 2, 1}
    for k = 1, 4 do if order[k] == s then return 4 * x + order[k % 4 + 1] end end
  end
  local seen, faces = {}, 0
  for h, _ in pairs(mate) do
    if not seen[h] then
      faces = faces + 1
      local g = h
      repeat
        seen[g] = true
        if not mate[g] or not sign[mate[g] // 4 + 1] then return false end
        g = rot(mate[g])
      until g == h
    end
  end
  -- pieces: crossings joined by arcs
  local parent = {}
  local function find(a) while parent[a] and parent[a] ~= a do a = parent[a] end return a end
  for h, m in pairs(mate) do
    local a, b = find(h // 4), find(m // 4)
    parent[a] = parent[a] or a parent[b] = parent[b] or b
    if a ~= b then parent[a] = b end
  end
  local pieces = 0
  for x, p in pairs(parent) do if find(x) == x then pieces = pieces + 1 end end
  local count = 0 for _ in pairs(mate) do count = count + 1 end
  if count ~= 4 * nx then return false end
  return nx - 2 * nx + faces == 2 * pieces
end

-- views of random closed links: count links and views whose gauss is not planar
function turned_links(seed, links, turns)
  math.randomseed(seed)
  local found, views, bad = 0, 0, {}
  local letters = 'abcdefABCDEF'
  while found < links do
    local strings = math.random(2, 7)
    local word = {}
    for k = 1, math.random(2, 4 * strings) do
      local g = math.random(1, strings - 1)
      word[k] = math.random(2) == 1 and letters:sub(g, g) or letters:sub(g + 6, g + 6)
    end
    word = table.concat(word)
    captureND('braid -closed -strings ' .. strings .. ' ' .. word)
    if captureND('gauss'):find('|', 1, true) then
      found = found + 1
      for t = 1, turns do
        local angle = t % 2 == 1 and 45 or math.random(1, 359)
        captureND('about z ' .. angle)
        views = views + 1
        local code = captureND('gauss')
        if not gauss_planar(code) then bad[#bad + 1] = strings .. ' ' .. word .. ' view ' .. t end
      end
    end
  end
  return found, views, bad
end
