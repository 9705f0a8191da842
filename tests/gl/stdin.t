# with windows, "-stdin" opens the view window, reports the GL implementation once, still reads
# standard input, and at its end shuts down in order, writing the GUI preferences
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
> idle "echo x"
> idle null
> tfunc 30 "echo too late"
> version s
5145 x86_64
[eof]


Exiting Nodarium

[exit 0]
[file .Nodarium/guipref.nds]
guipref zoo 0
guipref edit 15 1
