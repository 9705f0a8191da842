# escape words are replaced by their values before the handler sees them (`panic -message` prints its words)
> seed 7
> panic -message \cnb \cnbm1 \cnc
0 -1 0 
> panic -message \rr[2/1] \ri+-3 \ri5 \ri[4/4]
1\.\d{6} -?[0-3] [0-5] 4  (re)
> panic -message \cxyz
 *** Unknown constant `xyz'.
0 
> panic -message \rrxyz
 *** badly formed random number specification
\rrxyz 
> panic -message \rl5 \rl[-1/2]
 *** error setting parameter
 *** values must be positive
0.000000 0.000000 
> panic -message \rl[1/100] \rr{1/2} \rrm0s0
\d+\.\d{6} -?1\.\d{6} 0\.000000  (re)
> panic -message \t0 \pverbose \ppar0 \q \E
0\.000000 1 0 \\q [0-9.]+ seconds  (re)
> par0 = \rr[2/1]
> param par0
par0 = [12]\.\d{6} (re)
