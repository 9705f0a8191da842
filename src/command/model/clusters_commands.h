// clusters_commands.h — the `glue` command over the identity clusters.
#pragma once

// registers `glue`
void DISPATCH_clusters();
