-- ND-lximgout.lua: the large picture of `lximgout`. The command sets convertPath, luxoFilename,
-- luxoNumTiles, luxoImageHeight and luxoImageDPI; this renders the view as luxoNumTiles x
-- luxoNumTiles tiles with `imtile` into a PPM next to the PNG's name.
local tiles = math.max(1, math.floor(tonumber(luxoNumTiles) or 5))
local ppm = string.gsub(luxoFilename, "%.[pP][nN][gG]$", "") .. ".ppm"
-- the name goes to the command as one word: blanks and quotes would split or end it
if string.find(ppm, "[%s\"']") then
  print("lximgout: the file name may not hold blanks or quotes")
  return
end
executeND_orig("imtile " .. ppm .. " " .. tiles)
-- No outside program is started from a script: the conversion to PNG at luxoImageDPI dots an inch
-- is left to the user's converter (convertPath).
print("lximgout: tiles written to " .. ppm .. "; convert it to " .. luxoFilename .. " at " .. luxoImageDPI .. " dpi")
