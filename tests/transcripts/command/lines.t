# how a line becomes commands: unknown words, ";" and "%", quotes, repeats, word limits
> frobnicate
 *** unknown command: `frobnicate'
> Joy
 *** unknown command: `Joy'
> jo
 *** unknown command: `jo'
> joy;joy ; joy
no joy found
no joy found
no joy found
> joy % joy
no joy found
> % only a comment
> frobnicate "a;b" "c % d"
 *** unknown command: `frobnicate'
> param verbose; stop
verbose = 1
> joy  
no joy found
>    
> ""
 *** unknown command: `'
> "jo"y
 *** unknown command: `jo'
> #3 joy
no joy found
no joy found
no joy found
> #0 joy
> #-1 joy
> #2 joy; stop
no joy found
no joy found
> a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T U V W X Y Z a b c
 *** Tooo many arguments! Maximum is 53.
> joy b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T U V W X Y Z a b
no joy found
> joy b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T U V W X Y Z a b 
 *** Tooo many arguments! Maximum is 53.
> joy 012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567
no joy found
> joy 0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678
 *** Error on command line!
> joy éé x
 *** Input line contains non-ascii characters.
bad input line: joy éé x
> joy 567890é x
no joy found
> joy 56789é x
 *** Input line contains non-ascii characters.
bad input line: joy 56789é x
> %é comment
> < missing.nds
 *** can't open file `missing.nds'
> <"missing file.nds" joy
 *** can't open file `missing file.nds'
>  <missing.nds
 *** unknown command: `<missing.nds'
> <missing.nds; joy
 *** can't open file `missing.nds;'
> joy;<missing.nds
no joy found
 *** can't open file `missing.nds'
> joy; <missing.nds
no joy found
 *** unknown command: `<missing.nds'
> joy;#2 joy
no joy found
no joy found
no joy found
> while
 *** not implemented yet!
