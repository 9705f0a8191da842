# demos without windows: a table of sequences with its lag starts the exhibit (whose log is standard
# output for a program not started from a command line, and which silences complaints); the
# probabilities; a demo without a table starts nothing
> demo
 *** Demos not initialized.
> demo Ndemos 0
 *** Bad value for Ndemos.
> demo TestP 5
 *** Demos not initialized.
> demo Ndemos 4 9
Ndemos set to 4, demo lag set to 3.
Nodarium exhibit started at .* with 4 sequences. (re)
> demo Ndemos 4
Ndemos set to 4, demo lag set to 2.
Nodarium exhibit started at .* with 4 sequences. (re)
> demo prob 7 0.5
> demo prob 1 0.5 knots
> demo probs
Demo #0: p = 1.000000, k = 0, called = 0.
Demo #1: p = 0.500000, k = 0, called = 0.
Demo #2: p = 1.000000, k = 0, called = 0.
Demo #3: p = 1.000000, k = 0, called = 0.
> seed 5
> demo TestP 40
Nodarium exhibit started at .* with 4 sequences. (re)
Nodarium exhibit exited at  .* after .*\. (re)

40 demo sequences called.
Sequence #\d \(.*\) called most with \d+ times. (re)
Sequence #\d \(.*\) called least with \d+ times. (re)

Sequence #0 \(\) called \d+ times \(1.000, \d.\d\d\d\). (re)
Sequence #1 \(knots\) called \d+ times \(0.500, \d.\d\d\d\). (re)
Sequence #2 \(\) called \d+ times \(1.000, \d.\d\d\d\). (re)
Sequence #3 \(\) called \d+ times \(1.000, \d.\d\d\d\). (re)
