# the trial number stops at the top of the int range; complaints about a format's end close their quotes
> data format /#
current data format is `/#'
> data trial 2147483647
next data trial number is 2147483647
> data
 *** no file open for recording!
2147483647
 *** the trial number can go no higher than 2147483647
> data
 *** no file open for recording!
2147483647
 *** the trial number can go no higher than 2147483647
> echo alive
alive
> data format /
 *** unknown data field `'
> echo alive
alive
> data format ab\
 *** unknown escaped character `'
> echo alive
alive
