# an aspect ratio whose other side would pass the integer range is absurd, and nothing changes
> resize 20:1 2147483647
 *** one or more absurd values given
> resize 2147483647 1:20
 *** one or more absurd values given
> resize 16:9 500
resize view window to 896x504 (16:9 aspect ratio)
