# "-echo" prints every decoded line back, each part of a ";" line again
args: -echo
> joy; joy
joy; joy
joy
no joy found
 joy
no joy found
