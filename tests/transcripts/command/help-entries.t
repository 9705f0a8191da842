# a command's "?" shows its entry of the help file, whichever of its names is typed
> xsect ?
loading help...
xsection, xsect
    Cross-sections are named plane shapes that a tube sweeps along a component in place of a circle.
xsect install [NAME [I J K ...]]
    Keep the current knot (one closed component of at least 3 beads) as the cross-section NAME
    (xsect0, xsect1, ... without a name; at most 8 characters). The bead numbers that follow, three
    at a time, are triangles that cap the ends of an open tube.
xsect use NAME COMPONENT
    Draw the component (a number or a component name) with the cross-section NAME.
xsect list
    List the cross-sections with their numbers of points and triangles.
xsect print NAME
    Print the points of a cross-section and its triangles.
xsect get NAME
    Replace the knot by one closed component made of the cross-section's points.
xsect init
    Forget every cross-section.
1 alternate name: xsection 
> double ?
double [R]
    Replace a knot of one component by its double: two closed parallel copies lying on its tube of
    radius R (the cylinder radius by default). A link is treated component by component.
