# imgout's settings words: format words by prefix (TIFF and JPEG before their short forms, PNGT
# retired), the quality range shown in percent, squish, the depth references with the beads' extent,
# the captured window; without graphics a picture or depth write does nothing and says nothing
> imgout format
current image format is `PNG'
> imgout format t
current image format is `TIF'
> imgout format jp
current image format is `JPG'
> imgout format pngt
 *** option `PNGT' no longer available, using PNG
current image format is `PNG'
> imgout format xyz
 *** unrecognized format, choose one of: png tif jpg ppm pgm raw jp2 bmp gif
> imgout format
current image format is `PNG'
> imgout quality
current JPG image quality is 75
> imgout quality 101
 *** quality out of range, valid range is from 0 to 100
> imgout quality 90
current JPG image quality is 90
> imgout squish 3
Image output squishing factor set to 3.
> imgout squish
Image output squishing factor set to 3.
> imgout depth
near = 5.000000, far = -5.000000
> imgout depth 3 3
 *** Values of near and far must be different.
> unknot 4 1
> imgout depth max0.5 min
near = 0.500000, far = 0.000000
> imgout window x
 *** invalid window name, use one of: view cpanel command
will output View window
> imgout window CP
will output Control Panel window
> imgout pic.ppm
> imgout depth d.fdm
