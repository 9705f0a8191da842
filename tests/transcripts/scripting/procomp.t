# the biofeedback simulator's commands: channels read from the cursor at (0, 0), refusals, mappings
> PCcom
A = -0.000000, B = 1.000000, C = 0.000000, D = 0.000000, E = 0.000000, F = 0.000000, G = 0.000000, H = 0.000000
ProComp simulator is disabled.  Use command `ProComp disable' to disable.
> PCmap 9
 *** Bad value of J (9) for channel number (use A-H, a-h, or 0-7).
> PCmap z
 *** Bad value of Z (25) for channel number (use A-H, a-h, or 0-7).
> PCmap c
ChannelC unmapped.
> PCmap 2 twist 90 0
> PCmap A cyl 1 0
> PCmap h hs 0.5 0.25
> PCmap a rad 1 0
 *** Unrecognized option: `rad' (choose one of `cyl', `twist', `hstart').
> PCmap
cyl <-- (1.000000 * channelA + (0.000000)) * (2.000000 - 0.100000) + (0.100000)
twist <-- 90.000000 * channelC + (0.000000)
hstart <-- (0.500000 * channelH + (0.250000)) * (360.000000 - 0.000000) + (0.000000)
ProComp simulator is disabled.  Use command `ProComp disable' to disable.
> PCmap C
ChannelC unmapped.
> PCmap
cyl <-- (1.000000 * channelA + (0.000000)) * (2.000000 - 0.100000) + (0.100000)
hstart <-- (0.500000 * channelH + (0.250000)) * (360.000000 - 0.000000) + (0.000000)
ProComp simulator is disabled.  Use command `ProComp disable' to disable.
> PCcom enable 1
A = -0.000000, B = 1.000000, C = 0.000000, D = 0.000000, E = 0.000000, F = 0.000000, G = 0.000000, H = 0.000000
ProComp simulator is enabled.  Use command `reset' to disable.
> PCcom en
A = -0.000000, B = 1.000000, C = 0.000000, D = 0.000000, E = 0.000000, F = 0.000000, G = 0.000000, H = 0.000000
ProComp simulator is enabled.  Use command `ProComp disable' to disable.
> PCcom dis
A = -0.000000, B = 1.000000, C = 0.000000, D = 0.000000, E = 0.000000, F = 0.000000, G = 0.000000, H = 0.000000
ProComp simulator is disabled.  Use command `ProComp disable' to disable.
> PCcom bogus
 *** Unknown option, choose one of (enable, disable, channels), or no arguments.
> PCcom channels a b
 *** Needs four arguments.
