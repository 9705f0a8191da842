# colours from extreme or missing hues stay within 0 .. 1, a colour that is not a number is refused, and long durations keep their unit
> colour -RGB hsv:1.0e300/1/1
0 0 255
> colour -RGB hsv:-1.0e300/1/1
0 255 0
> echo alive
alive
> unknot
> colour 0 1.0e12 1.0 1.0
> colour comps
colour 0 0.000000 0.000000 1.000000
> colour 0 hsv:nan/1/1
 *** invalid triplet colour specification!
> colour comps
colour 0 0.000000 0.000000 1.000000
> colour 0 rgba:1/0/0/nan
 *** invalid quad colour specification!
> echo alive
alive
> util ftime -1.0e300
-1\d{300}\.000000 seconds (re)
> util ftime 1.0e300
3\d+\.\d{4} years (re)
> echo alive
alive
