# aa prints the stereo camera (the head 68 cm before the screen) and takes nine numbers or none;
# anaglyph's words: the z settings, the eye spacing, saturation, the retired stayon, a word that is no
# option and has no period; the notice of `anag on' names the command that ends it
> aa
Eye: 0.000 0.000 27.614
Dir: 0.000 0.000 -1.000
Up:  0.000 1.000 0.000
> aa 1 2 3 0 0 -2 0 3 0
Eye: 1.000 2.000 3.000
Dir: 0.000 0.000 -1.000
Up:  0.000 1.000 0.000
> aa 1 2 3
Eye: 1.000 2.000 3.000
Dir: 0.000 0.000 -1.000
Up:  0.000 1.000 0.000
> anag rgb
 *** unrecognized option
> anag z 5 -1 20
Z settings: znear = 5.00, zscreen = 10.00, zfar = 20.00
> anag eye
eye spacing = 3.00
> anag sat 0.5
Anaglyph saturation value set to 0.500000.
> anag stayon
 *** Option `stayon' is now obsolete.
> anag off
> param saturation
saturation = 1.000000
> anag on


 *** Anaglyph stereo mode. Use red filter over left eye, blue (or cyan) over right eye.
     To exit anaglyph mode, enter the command `anag off'.
> anag off
