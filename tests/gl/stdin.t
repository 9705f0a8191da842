# with windows, "-stdin" opens the view window, reports the GL implementation once, still reads
# standard input, and at its end shuts down in order, writing the GUI preferences; the view starts
# in perspective (60 degrees, near 1, far 28) with the eye on the z axis at the viewing distance 8
graphics:
args: -stdin -nopanel -nomonitor
banner:
OpenGL version: .+ (re)
Vendor: .+ (re)
Renderer: llvmpipe .* (re)


Nodarium: the Nodarium developers \(.*\) (re)
Knots and links in three dimensions. Type a command word and "?" for its help.


Nodarium: the Nodarium developers \(.*\) (re)
Knots and links in three dimensions. Type a command word and "?" for its help.
> GLinfo
OpenGL version: .+ (re)
Vendor: .+ (re)
Renderer: llvmpipe .* (re)
> glmatrix
Projection matrix:
1.7321 0.0000 0.0000 0.0000 
0.0000 1.7321 0.0000 0.0000 
0.0000 0.0000 -1.0741 -2.0741 
0.0000 0.0000 -1.0000 0.0000 

Viewing matrix:
1.0000 0.0000 0.0000 0.0000 
0.0000 1.0000 0.0000 0.0000 
0.0000 0.0000 1.0000 -8.0000 
0.0000 0.0000 0.0000 1.0000 

Rotation matrix:
1.0000 0.0000 0.0000 0.0000 
0.0000 1.0000 0.0000 0.0000 
0.0000 0.0000 1.0000 0.0000 
0.0000 0.0000 0.0000 1.0000 

> idle "echo x"
> idle null
> tfunc 30 "echo too late"
> version s
5145 x86_64
[eof]


Exiting Nodarium

[exit 0]
[file .Nodarium/guipref.nds]
guipref zoo 1
guipref edit 15 1
