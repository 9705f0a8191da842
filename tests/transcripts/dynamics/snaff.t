# snaff: the trace image's report and the steps it runs
> unknot 4 1
> snaff t 3 5
Writing a PPM trace image file of size 4x3 pixels, 5 relaxation steps per row.

Image data written to file `t.ppm'.
> param iteration
iteration = 15
> snaff u.PPM 2 1
Writing a PPM trace image file of size 4x2 pixels, 1 relaxation steps per row.

Image data written to file `u.PPM'.
> param iteration
iteration = 17
> snaff /nonexistent/x 1 1
 *** can't open file `/nonexistent/x.ppm'
> param iteration
iteration = 17
