# the display has no stereo visual: the view window opens without stereo, with a notice, rather
# than freeglut ending the program
graphics:
args: -stdin -nopanel -nomonitor -stereo
banner:
 *** the display has no stereo visual: the view window opens without it
OpenGL version: .+ (re)
Vendor: .+ (re)
Renderer: llvmpipe .* (re)


Nodarium: the Nodarium developers \(.*\) (re)
Knots and links in three dimensions. Type a command word and "?" for its help.


Nodarium: the Nodarium developers \(.*\) (re)
Knots and links in three dimensions. Type a command word and "?" for its help.
> version s
5145 x86_64
