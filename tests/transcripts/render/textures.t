# teximage: a new image is checked, its rows are painted (a bad row is named) and written to a.ppm;
# without graphics texture, teximage apply and showpnm do nothing
> unknot 4 10
> teximage new 4 100
 *** one or more bad values!
> teximage new 64 64
> teximage row 64 rgb:1/0/0
 *** a bad value found (64) for row number
> teximage row 0 63 rgb:1/0/0
> teximage write
> teximage apply
> texture checker 64
> texture view
> texture nosuchfile
> showpnm nosuchfile.ppm
> showpnm
