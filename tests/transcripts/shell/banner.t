# the program introduces itself and ends in order
