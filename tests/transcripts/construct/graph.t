# graph mode: the representation switch and the refusals outside graph mode
> tree 0 0 3
 *** Must be in graph mode.
> penta
 *** Must be in graph mode.
> graph matrix
Graph representation is ADJACENCY_MATRIX.
> graph list
Graph representation is ADJACENCY_LIST.
> graph bogus
 *** Unknown parameter, use one of (matrix, list).
Graph representation is ADJACENCY_LIST.
> graph
Graph representation is ADJACENCY_LIST.
> graph matrix
Graph representation is ADJACENCY_MATRIX.
