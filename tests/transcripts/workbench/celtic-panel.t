# the Celtic panel without windows: entering builds the 4 by 2 grid, whose diagram has two components and
# 10 crossings; a click does nothing without graphics; leaving and entering again keeps the grid
> panel set celtic
> celtic diagram
32 knot path segments in 2 components, 10 crossings, 0 nugatory crossings, smallest component 16 points
> celtic click -1 0
> panel set main
> celtic grid 2 1
> panel set celtic
> celtic diagram
8 knot path segments in 1 component, 1 crossing, 2 nugatory crossings, smallest component 8 points
> panel set main
