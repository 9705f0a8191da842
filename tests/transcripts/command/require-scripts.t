# `require` in a script: an unmet requirement stops that script after its messages and its "ifnot"
# line; a requirement that holds later does not undo an earlier failure; met requirements go on;
# without graphics the accumulation-buffer hardware is missing, silently
> alias notmet "echo not met"
> echo "require NDbuild 6000" >> build.nds
require NDbuild 6000
> echo "echo after" >> build.nds
echo after
> <build.nds
 *** requires Nodarium build number of at least 6000,
     you are running 5145
> echo "require video accbuff ifnot notmet" >> media.nds
require video accbuff ifnot notmet
> echo "echo after" >> media.nds
echo after
> <media.nds
 *** Requires support for video
not met
> echo "require notexist build.nds ifnot notmet" >> exists.nds
require notexist build.nds ifnot notmet
> echo "echo after" >> exists.nds
echo after
> <exists.nds
 *** file `build.nds' exists
not met
> echo "require notexist missing.nds cPanelTabLayout 7 midi" >> fine.nds
require notexist missing.nds cPanelTabLayout 7 midi
> echo "echo after" >> fine.nds
echo after
> <fine.nds
after
> echo "require hwaccbuff" >> hardware.nds
require hwaccbuff
> echo "echo after" >> hardware.nds
echo after
> <hardware.nds
> echo "require cPanelTabLayout 6 audio" >> layout.nds
require cPanelTabLayout 6 audio
> echo "echo after" >> layout.nds
echo after
> <layout.nds
 *** Requires support for audio
> echo "require notexist" >> noname.nds
require notexist
> echo "echo after" >> noname.nds
echo after
> <noname.nds
 *** needs a file name
> echo the console goes on
the console goes on
