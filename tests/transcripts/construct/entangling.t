# entangling trials: the settings and statistics, the constructor line with its placeholders (through a
# stand-in constructor), and the refusals
> entangling -password
Password is `Bluewhale'
> entangling -p secret
Password is `secret'
> entangling -average
 *** No trials have been run.
> entangling -nvalid 3
Number of valid segmentations is 3
> entangling -nvalid 5
Number of valid segmentations is 5
> entangling -average
Average is 4.000000 after 2 trials
> entangling -init
Starting new trial run.
> entangling -average
 *** No trials have been run.
> entangling -t 50
tmax is 50.000000
> entangling -th 0.3
Entangling `thin' value set to 0.30
> entangling -entstrength weak
Default entangling strength set to `weak'.
> entangling -entstrength x
 *** Unknown entangling strength `x'
> entangling -bogus
 *** Unknown option `-bogus'
> entangling -pinfo pinfo.txt
> lua . print(io.open('pinfo.txt'):read('a'))
0 0
secret

> entangling -pinfo /nonexistent/folder/pinfo.txt
 *** can't create participant-information file `/nonexistent/folder/pinfo.txt'
> lua . executeND('path ' .. os.getenv('NODARIUM_HOME') .. '/../tests/support x')
> Debug = 1
> entangling .first .step 2 .step 4
construct carc 31415 1 3 2
.* (re)
.* (re)
.* (re)
> entangling .first .step -1 .tmax .nvalid .buttons word
construct carc 31415 1 5 tmax 50 nvalid 5 buttons 0.300000 word
.* (re)
.* (re)
.* (re)
> Debug = 0
> entangling .bogus
 *** Unknown option `.bogus'
> entangling -nvalid 0
Number of valid segmentations is 0
> entangling .step 1
 *** Absurd value of `0' for number of valid segmentations.
> entangling -random 1



Equivalent to entering the command: entang -random 1.000000
change 1.000000 to some other value for different size knots.
Values from -3 to about 9 are reasonable, doesn't have to be an integer.
> info
 1 component, 102 beads
.* (re)
.* (re)
.* (re)
.* (re)
