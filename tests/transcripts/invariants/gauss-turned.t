# every view of a link has a plane diagram's Gauss code: closed braids' drawings put beads near other
# strands' lines and segments near one line, most of all when turned by 45° about z. The check
# itself first: a trefoil, a Hopf link and a curl are plane diagrams; interlaced passages, or a Hopf
# link's passages with signs of opposite hands, are not
> lua . dofile(os.getenv('NODARIUM_HOME') .. '/../tests/support/gauss_planar.lua')
> lua . print(gauss_planar('a1+b2+a3+b1+a2+b3+'), gauss_planar('a1-b2-|a2-b1-'), gauss_planar('a1+b1+'))
true	true	true
> lua . print(gauss_planar('a1-a2-b1-b2-'), gauss_planar('a1+b2-|a2-b1+'))
false	false
> braid -closed -strings 5 AdCBa
> about z 45
> gauss
b1+b2-b3+b4-a4-a3+a2-a1+a5-a6+b6+b7-a8-a9+a10-a11+b11+b12-b13+b14-b15+b8-a7-b5-a16-a17+b18+a18+b17+b16-|a15+b19+a19+a14-a13+a12-b10-b9+
> lua . local links, views, bad = turned_links(71, 200, 20) print(links, views, #bad, bad[1])
200	4000	0	nil
