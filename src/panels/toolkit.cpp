// toolkit.cpp — the control-panel widget toolkit.
#include "panels/toolkit.h"

