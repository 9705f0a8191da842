# util, explode, date, tempfile, nap and nop in their forms and errors
> util sbd 2024-01-01 2024-01-02
86400
> util sbd 2024-01-01 2024-01-01
0
> util sbd 2024-01-01 2024-01-02 1
1.00 days
> util sbd 2024-01-01
 *** usage: util sbd DATE1 DATE2 [N]
> util ftime 90
1.50 minutes
> util ftime 0.25
0.250000 seconds
> util last
no last file loaded
> util UTC
\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC (re)
> util utc
unknown option `utc'
choose from: UTC sbd ftime last
> explode , a,b,c
a,b,c
> explode , a,b,c 1
a,
b,
c
> explode ,
Usage: explode DELIMITER STRING [MAXLENGTH]
> date
(Mon|Tue|Wed|Thu|Fri|Sat|Sun) [ 123]\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d UTC (re)
> date -u
(Mon|Tue|Wed|Thu|Fri|Sat|Sun) [ 123]\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d UTC (re)
> date iso
\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC (re)
> date -u iso
\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC (re)
> tempfile
/tmp/ND\d+.*\d\d (re)
> tempfile /etc/passwd
 \*\*\* tempfile removes only scratch files, whose names begin with `/tmp/ND\d+.*' (re)
> nap 0.05
> pause 1
> nap 1 2
> nop anything at all
> noop
