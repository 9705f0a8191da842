# lximgout's settings, and the values it hands to its script as Lua strings: a quote in a name stays
# part of the name (the script then refuses a name it could not pass on as one word)
> lximgout -dpi 20
 *** bad value of 20 for DPI
> lximgout -dpi 300
lximgout DPI set to 300
> lximgout -path
not set
> lximgout -path /usr/bin/convert
> lximgout -path
/usr/bin/convert
> lximgout -path a b
Usage:
  lximgout -path /path/to/convert
> lximgout a'b 3 100
lximgout: the file name may not hold blanks or quotes
> lua . print(luxoFilename, luxoNumTiles, luxoImageHeight, luxoImageDPI, convertPath)
a'b.png	3	100	300	/usr/bin/convert
