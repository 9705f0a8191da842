# without graphics cbc does nothing at all, prints nothing and leaves the mode off; profile times
# frames (none for 0 trials) and reports the time of doing nothing for any other word
> unknot 5 1
> cbc colour rgb:1/0/0
> cbc on
> cbc frob
> cbc brad x
> profile draw 0
Time is \S+ seconds for 0 trials: 0 seconds per trial. (re)
> profile
Time is \S+ seconds for 10 trials: \S+ seconds per trial. (re)
> profile draw 3
Time is \S+ seconds for 3 trials: \S+ seconds per trial. (re)
