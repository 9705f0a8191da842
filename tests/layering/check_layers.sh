#!/usr/bin/env bash
# check_layers.sh SOURCE_DIR — the include stairs run one way:
#  - the ground floor (src/foundation) includes nothing above it;
#  - only the composition root (src/shell/modules.cpp) calls the modules' DISPATCH_ functions.
set -u
src=${1:?source folder}/src
status=0

above=$(grep -rn --include='*.h' --include='*.cpp' -E '#include "[a-z_]+/' "$src/foundation" | grep -v '#include "foundation/')
if [ -n "$above" ]; then
  echo "the ground floor includes headers from above it:"
  echo "$above"
  status=1
fi

callers=$(grep -rn --include='*.cpp' -E '^\s*DISPATCH_[A-Za-z0-9_]+\(\);' "$src" | grep -v "^$src/shell/modules.cpp:")
if [ -n "$callers" ]; then
  echo "modules are registered outside the composition root (shell/modules.cpp):"
  echo "$callers"
  status=1
fi

[ $status -eq 0 ] && echo "layers: one way"
exit $status
