# Alexander values past the int range are recorded whole, at 64 bits; one past 64 bits is printed whole
# and recorded as an overflow, in a record and in an average, never as a wrapped number
> torus 2 5
Constructing torus knot (2, 5)
> data open rec.txt
data will be written to file `rec.txt'
> data format /D:/E
current data format is `/D:/E'
> alex 1000
999000999001
> alex -1000
1001001001001
> data
1001001001001:999000999001, 1001001001001
> alex 100000
99999000009999900001
> alex 2
11
> data
11:overflow, 11
> data average 1
recording averages: yes
> alex 3000
80973008997001
> alex 3000
80973008997001
> data +
> alex -100000
100001000010000100001
> alex 1
1
> data +
> data
overflow:overflow, 40486504498501.000000
> data average 0
recording averages: no
> data close
3 data records written to file `rec.txt'
> lua . io.write(io.open('rec.txt'):read('a'))
1001001001001:999000999001, 1001001001001
11:overflow, 11
overflow:overflow, 40486504498501.000000
