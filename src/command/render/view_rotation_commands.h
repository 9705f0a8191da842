// view_rotation_commands.h — the commands of the view rotation (render/view_rotation.h).
#pragma once

// registers rotate, untran, viewmatrix and aug8
void DISPATCH_transform();
