# energy: the reports, the model words (prefixes in their fixed order), the format and its guard, the
# combined energies' coefficients; distance over all cylinders and between components
> unknot 4 1
> energy
E = 2.000000
> energy print
E = 2.000000
> energy -TeX
E_{MD} = 2.0
> energy model ncomps
E = 1.000000
> energy model nbeads
E = 4.000000
> energy model MDnorm
E = 0.000000
> energy model M
E = 2.000000
> energy model frob
 *** Unknown energy model (choose from: MD MDnorm MDhu shortest thickness athickness ithickness size symm maxmin nbeads ncomps angle turn length angMD lengthMD avxingnum eek cubic).
> energy
E = 2.000000
> energy model angMD 1 2
 *** needs four values
E = (1.000000) * E_a ^2 + (2.000000) * E_MD ^2 + (0.000000) * E_a + (0.000000) * E_MD
E = 57608.000000
> energy model lengthMD 1 0 0 0
E = (1.000000) * E_L ^2 + (0.000000) * E_MD ^2 + (0.000000) * E_L + (0.000000) * E_MD
E = 0.003232
> energy model length
E = 0.056854
> energy model eek
E = 0.000000
> energy model turn
setting parameter `bangle' to 180.0
E = 4.000000
> energy model turn
E = 4.000000
> param bangle
bangle = 180.000000
> energy model maxmin
E = 0.000000
> energy model cubic
E = 2.058875
> energy model shortest
E = 8.485281
> energy model thickness
energy is total length / knot thickness
E = 4.000000
> energy model MD
E = 2.000000
> energy format
energy format string set to >E = %f<
> energy format "E=%.3f (%%)"
energy format string set to >E=%.3f (%%)<
> energy
E=2.000 (%)
> energy format "%s"
 *** energy format `%s' must hold exactly one real conversion such as %f
energy format string set to >E=%.3f (%%)<
> energy format "%f %f"
 *** energy format `%f %f' must hold exactly one real conversion such as %f
energy format string set to >E=%.3f (%%)<
> energy format "%5.1q"
 *** energy format `%5.1q' must hold exactly one real conversion such as %f
energy format string set to >E=%.3f (%%)<
> energy format "%.999999999f"
 *** energy format `%.999999999f' must hold exactly one real conversion such as %f
energy format string set to >E=%.3f (%%)<
> energy format ab
 *** energy format `ab' must hold exactly one real conversion such as %f
energy format string set to >E=%.3f (%%)<
> energy
E=2.000 (%)
> energy format "E = %f"
energy format string set to >E = %f<
> unknot 4 1
> new = false
> line number 3
> line 0.3 0.2 -1 0.3 0.2 2
> distance x
minimum distance is 0.353553 between cylinder 0 and cylinder 4 (different components)
> dist
minimum distance is 0.353553 between cylinder 0 and cylinder 4
> energy model maxmin
E = 1.060660
