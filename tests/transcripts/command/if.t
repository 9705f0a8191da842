# `if`: named conditions, file tests and comparisons, each running one of two lines; its errors
> if nbeads > 100 then "echo big" else "echo small"
small
> if nbeads < 100 then "echo big" else "echo small"
big
> if nbeads > 100 then big else small
 *** unknown command: `small'
> if nbeads < 100 then big else small
 *** unknown command: `big'
> if nbeads > 100 then big
> if nbeads > 100 then big otherwise small
 *** badly formed `if' command
> if 1 == 1 then "joy; joy"
no joy found
no joy found
> if 2 != 3 then ne else eq
 *** unknown command: `ne'
> if 3 <= 3 then le
 *** unknown command: `le'
> if 3 >= 4 then ge else lt
 *** unknown command: `lt'
> if 1 ~ 1 then joy
 *** unknown relational operator `~'
 *** badly formed `if' command
> if saf then nop
 *** unknown condition `saf', choose from: safe  unsafe  stereo  anaglyph  relaxing  idling  linux  win32  macos  accbuffon  oal  2sap
 *** badly formed `if' command
> if Safe then joy
no joy found
> if unsafe then yes else no
 *** unknown command: `no'
> if linux then yes else no
 *** unknown command: `yes'
> if macosx then yes else no
 *** unknown command: `no'
> if macos then yes else no
 *** unknown command: `no'
> if unix then yes
 *** unknown command: `yes'
> if oal then yes
 *** unknown command: `yes'
> if relaxing then yes else no
 *** unknown command: `no'
> if knotmode then yes else no
 *** unknown command: `yes'
> if verbose == 1 then yes else no
 *** unknown command: `yes'
> if verb == 0 then yes else no
 *** unknown command: `no'
> if NDbuild > 5000 then yes else no
 *** unknown command: `yes'
> if ncomps == 0 then yes
 *** unknown command: `yes'
> if athickness > -1 then yes
 *** unknown command: `yes'
> if frob == 1 then joy
 *** Unknown keyword `frob', choose from: NDbuild  T  Tmax  thickness  athickness  mindist  ltdiameter  gtdiameter  <<parameter name>>
> if 1 == frob then joy
 *** Unknown keyword `frob', choose from: NDbuild  T  Tmax  thickness  athickness  mindist  ltdiameter  gtdiameter  <<parameter name>>
> if exists flag.txt then yes else no
 *** unknown command: `no'
> joy > flag.txt
no joy found
> if exists flag.txt then yes else no
 *** unknown command: `yes'
> if exists flag.txt then yes
 *** unknown command: `yes'
> if 1 2
 *** obsolete form of if statement
 *** badly formed `if' command
> if
 *** badly formed `if' command
> if then then joy
 *** unknown condition `then', choose from: safe  unsafe  stereo  anaglyph  relaxing  idling  linux  win32  macos  accbuffon  oal  2sap
 *** badly formed `if' command
