// export_model_commands.h — `export`, the OBJ with materials, and `slout`.
#pragma once

// registers export and slout
void DISPATCH_exportModel();
