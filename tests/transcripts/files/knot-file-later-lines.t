# what a knot file's own command line would leave for later is refused: the lines a frame set, a loop's end and the search paths would run or send elsewhere; the user's own frame, loop and save afterwards make nothing of the file's and save where the user is
> path NDHOME ../tests/fixtures/knot-files
> load commlater.k
 *** frame command refused: a knot file's own command line may not store command lines
 *** frame begin refused: a knot file's own command line may not store command lines
 *** until execute refused: a knot file's own command line may not store command lines
 *** path refused: a knot file's own command line may not change the search paths
 *** path refused: a knot file's own command line may not change the search paths
 *** cd refused: a knot file's own command line may not change the working folder
knot loaded from `commlater.k'
> frame 1
> until Nbeads 4 noop
> save commlater-save.k
knot saved to `commlater-save.k'
> lua . print(io.open('commlater-save.k') ~= nil, io.open('x.txt') == nil, io.open('b.txt') == nil, io.open('u.txt') == nil, io.open('../commlater-save.k') == nil)
true	true	true	true	true
