# `play` without the synthesiser: refused note names, the instrument table, the settings
> play cb4
 *** invalid note `cb4'
> play e#4
 *** invalid note `e#4'
> play h 100
 *** invalid note `h'
> play 60
> play p
not set
> play p 41
 *** can't find instrument 41
> play load
> play p 41
> play p
41 Violin 
> play p 128
> play p
128 Gunshot 
> play p 129
 *** can't find instrument 129
> play p
not set
> play p 0
MIDI closed
> play volume
play volume is 127
> play volume 90
play volume is 90
> play code method
play code method set to 1
> play code method 2
play code method set to 2
> if composed then "echo on"
