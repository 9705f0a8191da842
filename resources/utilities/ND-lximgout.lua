-- ND-lximgout.lua: the large picture of `lximgout`. The command sets convertPath, luxoFilename,
-- luxoNumTiles, luxoImageHeight and luxoImageDPI; this renders the view as luxoNumTiles x
-- luxoNumTiles tiles with `imtile` into a PPM next to the PNG's name, then has the converter at
-- convertPath write the PNG at luxoImageDPI dots an inch.
local tiles = math.max(1, math.floor(tonumber(luxoNumTiles) or 5))
local ppm = string.gsub(luxoFilename, "%.[pP][nN][gG]$", "") .. ".ppm"
-- the name goes to the command as one word: blanks and quotes would split or end it
if string.find(ppm, "[%s\"']") then
  echoND("lximgout: the file name may not hold blanks or quotes")
  return
end
executeND_orig("imtile " .. ppm .. " " .. tiles)
if convertPath == nil or convertPath == "" or convertPath == "not set" then
  echoND("lximgout: tiles written to " .. ppm .. "; set the converter with `lximgout -path' to make " .. luxoFilename)
  return
end
-- each value is one word of the converter's argument vector: no shell ever reads them
local status = spawnND(convertPath, ppm, "-units", "PixelsPerInch", "-density", tostring(luxoImageDPI), luxoFilename)
if status == 0 then
  os.remove(ppm)
  echoND("lximgout: image written to " .. luxoFilename .. " at " .. luxoImageDPI .. " dpi")
else
  echoND("lximgout: the converter `" .. convertPath .. "' failed; the tiles stay in " .. ppm)
end
