# `until`: its settings, a loop that runs out of trials or complaints, a condition met at once, and its errors
> until
Time limit set to 100000000.00 seconds (3.1689 years).
Trials limit set to 1000000000 trials.
Complaints limit set to 1000000000 complaints.
Do at least once: no
Verbose: no
execute success not set  execute timeout not set  execute trialsout not set  
> until trialslimit 5
Trials limit set to 5 trials.
> until Nbeads 7 joy
no joy found
no joy found
no joy found
no joy found
no joy found
Until operation `joy' aborted after 5 trials (0.0 seconds), condition not achieved.
> until Nbeads 7 "echo x"
x
x
x
x
x
Until operation `echo x' aborted after 5 trials (0.0 seconds), condition not achieved.
> until execute trialsout "trials out"
> until once 1
Do at least once: yes
> until Nbeads 7 joy
no joy found
no joy found
no joy found
no joy found
no joy found
Until operation `joy' aborted after 5 trials (0.0 seconds), condition not achieved.
 *** unknown command: `trials'
> until once 0
Do at least once: no
> until complaintslimit 3
Complaints limit set to 3 complaints.
> until Nbeads 7 frob
 *** unknown command: `frob'
 *** unknown command: `frob'
 *** unknown command: `frob'
Until operation `frob' aborted because of too many complaints (3) after 3 trials / 0.0 seconds, condition not achieved.
> until complaintslimit -1
Complaints limit set to 1000000000 complaints.
> until verbose 1
Verbose: yes
> until execute success joy
> until Nbeads 0 frob
no joy found
condition `Nbeads' achieved after \d+\.\d+ seconds, 0 trials (re)
> until
Time limit set to 100000000.00 seconds (3.1689 years).
Trials limit set to 5 trials.
Complaints limit set to 1000000000 complaints.
Do at least once: no
Verbose: yes
execute success `joy'  execute timeout not set  execute trialsout `trials out'  
> until Nbeads 7 "until Nbeads 3 joy"
 *** until loops can't be nested: one is running already
 *** until loops can't be nested: one is running already
 *** until loops can't be nested: one is running already
 *** until loops can't be nested: one is running already
 *** until loops can't be nested: one is running already
Until operation `until Nbeads 3 joy' aborted after 5 trials (0.0 seconds), condition not achieved.
 *** unknown command: `trials'
> until trialslimit 0
Trials limit set to 1000000000 trials.
> until timelimit 3600
Time limit set to 3600.00 seconds (1.00 hours).
> until timelimit 30
Time limit set to 30.00 seconds.
> until timelimit 0
Time limit set to 10.22 seconds.
> until timelimit
Time limit set to 10.22 seconds.
> until timelimit none
until time is unlimited
> until timelimit no
 *** bad usage
> until timelimit forever
 *** unknown option `forever'
> until execute sometimes joy
 *** unknown option, choose from: success  timeout  trialsout
> until safe
 *** needs more parameters
> until ltdiameter 0 joy
 *** diameter (0.000000) must be positive
> until frobnicate joy
 *** Unknown condition `frobnicate' (choose from: safe, unsafe, thickerthan <value>, energy <value>, xing <value>, Ncomps N, Nbeads N, degenerate)
> until timelimit 0.001
Time limit set to 0.00 seconds.
> until execute timeout "echo timed out"
> until Nbeads 7 nop
Until operation `nop' aborted after 0\.0 seconds \(\d+ trials\), condition not achieved\. (re)
timed out
