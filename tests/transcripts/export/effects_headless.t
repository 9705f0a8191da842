# without graphics the shading, orb and orbit commands change nothing and print nothing
> glsl shader gooch 7
> glsl shader None
> glsl xx
> orb 5 2 hi 1
> orb info
> orbit set 1 2 3 4
> orbit update
